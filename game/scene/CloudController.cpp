/*
 * Draws one speed in Awake, negated so that x falls, and applies it each frame: at -30 with dt
 * 0.02, x drops 0.6.
 */
#include "game/scene/CloudController.h"

#include "engine/core/Random.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace stackora {

STACKORA_COMPONENT(CloudController, Component);

void CloudController::Awake() { velocity = -Random::Global().Range(20.0f, 40.0f); }

void CloudController::Update(float dt) {
    Transform& t = GetTransform();
    t.SetLocalPosition(t.GetLocalPosition() + Vec3{velocity * dt, 0, 0});
}

}  // namespace stackora
