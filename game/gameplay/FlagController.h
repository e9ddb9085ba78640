#pragma once
// The flag planted on the tower top at the end of a run, showing the score.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class SpriteRenderer;
class WKBitmapText;

class FlagController : public Component {
public:
    // Points the flag the other way (near the right edge it points inwards).
    void Flip();

    Ref<SpriteRenderer> sprite;
    Ref<WKBitmapText> text;
};

}  // namespace stackora
