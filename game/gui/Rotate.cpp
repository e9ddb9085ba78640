/*
 * Keeps its own copy of the Euler angles and writes it back each frame, so a turn made elsewhere
 * in between is overwritten.
 */
#include "game/gui/Rotate.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

STACKORA_COMPONENT(Rotate, Component, FIELD(angle));

namespace {
constexpr float DEGREES_PER_SECOND = 100;
}

void Rotate::Start() { angle = GetTransform().GetLocalEulerAngles(); }

void Rotate::Update(float dt) {
    angle.y += DEGREES_PER_SECOND * dt;
    GetTransform().SetLocalEulerAngles(angle);
}

}  // namespace stackora
