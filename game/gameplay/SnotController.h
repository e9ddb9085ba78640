#pragma once
// A drip hanging from a shape: after a moment it slowly runs down, its body
// stretching behind the drop at its tip.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class SpriteRenderer;

class SnotController : public Component {
public:
    // The body picture is this tall at y scale 1; it stretches to the drop.
    static constexpr float BODY_HEIGHT = 64;

    void Awake() override;
    void SetColor(Color color);

    Ref<SpriteRenderer> body;    // the stretching part, hanging from the drip's origin
    Ref<SpriteRenderer> circle;  // the drop at its tip
};

}  // namespace stackora
