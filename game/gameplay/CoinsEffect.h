#pragma once
// "+N" with a coin: it pops up, hangs a moment and fades. Where it goes (up from the
// tower top, or over to the coin counter) is up to whoever makes it.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class SpriteRenderer;
class TextLabel;

class CoinsEffect : public Component {
public:
    // Starts the pop, the fades and the countdown to its own destruction (1 s).
    void Awake() override;
    void SetText(int coins);

    Ref<TextLabel> label;
    Ref<SpriteRenderer> coinIcon;
};

}  // namespace stackora
