#pragma once
// The first-run tutorial, over a new run: a hand drags a shape sideways and lets go,
// in a loop, until the player touches the lower half of the screen; that touch removes
// the overlay and already starts aiming the first shape. A touch in the upper half
// flashes a dark shade there, the place not to touch. Touches in the first 3 s only
// reach the overlay's own controls. The play state pushes it when a run starts while
// the tutorial is due (first launch, or replay from the options).

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "game/frame/WKGameState.h"

namespace stackora {

class SpriteRenderer;

class TutorialAnimationState : public WKGameState {
public:
    static constexpr float TOUCH_GUARD = 3;
    static constexpr float CYCLE_TIME = 6;

    // Colours and places the hand, the shape and the shade; the loop starts after 1 s.
    void Init() override;
    // One 6 s cycle of the demonstration; it queues the next.
    void ShowMoveLeftAnimation();
    bool OnMouseDown(Vec2 pos) override;
    // Darkens the upper area for a moment (`pos` is not used).
    void ShowShadow(Vec2 pos);

    Ref<SpriteRenderer> hand;
    Ref<SpriteRenderer> shape;
    Ref<SpriteRenderer> shader;
};

}  // namespace stackora
