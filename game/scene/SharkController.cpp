/*
 * Chains crossings made of two tweens, each crossing starting the next when its second tween
 * completes. Pausing kills the tweens and parks the shark; resuming plays only a way out and then
 * restarts the chain.
 */
#include "game/scene/SharkController.h"

#include "engine/core/Random.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/WKConstants.h"

namespace stackora {

STACKORA_COMPONENT(SharkController, Component);

void SharkController::RunAnimation(float delay) {
    // A crossing asked for during a pause is dropped; ResumeMovingAnimation starts the chain
    // again.
    if (paused) return;
    const float z = WKConstants::SHARK_Z;
    origPos = Random::Global().Value() < 0.5f ? Vec3{100, SURFACE_Y, z} : Vec3{-100, SURFACE_Y, z};
    float c = origPos.x > 0 ? 1.0f : -1.0f;
    Transform& t = GetTransform();
    t.SetLocalScale({c, 1, 1});
    t.SetLocalPosition({c * SIDE_X, origPos.y - DEPTH, z});
    Tweens().MoveLocal(t, origPos, 3).SetDelay(delay);
    Ref<SharkController> self(this);
    // Queued together with the rise: with delay 3 it rises from 3 to 6 s, rests until 7 and is
    // gone at 10.
    Tweens().MoveLocal(t, {-c * SIDE_X, origPos.y - DEPTH, z}, 3).SetDelay(delay + 4).OnComplete([self] {
        if (self) self->RunAnimation(5);
    });
}

void SharkController::PauseMovingAnimation() {
    paused = true;
    Transform& t = GetTransform();
    // Comes before the parking, or a running tween would move the shark off again.
    Tweens().Kill(t);
    origPos = {100, PARKED_Y, WKConstants::SHARK_Z};
    t.SetLocalPosition(origPos);
    t.SetLocalScale({1, 1, 1});
}

void SharkController::ResumeMovingAnimation() {
    paused = false;
    Ref<SharkController> self(this);
    Tweens()
        .MoveLocal(GetTransform(), {-SIDE_X, origPos.y - DEPTH, WKConstants::SHARK_Z}, 3)
        .SetDelay(0.5f)
        .OnComplete([self] {
            if (self) self->RunAnimation(3);
        });
}

}  // namespace stackora
