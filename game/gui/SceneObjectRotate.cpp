/*
 * Reads the current angles back each frame before adding its step, so it holds no angle of its
 * own.
 */
#include "game/gui/SceneObjectRotate.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

STACKORA_COMPONENT(SceneObjectRotate, Component);

namespace {
constexpr float DEGREES_PER_SECOND = 100;
}

void SceneObjectRotate::Update(float dt) {
    Transform& t = GetTransform();
    Vec3 euler = t.GetLocalEulerAngles();
    // A frame of 0.02 s adds 2 degrees.
    euler.y += DEGREES_PER_SECOND * dt;
    t.SetLocalEulerAngles(euler);
}

}  // namespace stackora
