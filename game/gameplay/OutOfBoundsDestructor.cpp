/*
 * Compares the object's height with a camera's on each update and destroys the object once it is
 * far below; without a camera it does nothing.
 */
#include "game/gameplay/OutOfBoundsDestructor.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "game/frame/WKConstants.h"

namespace stackora {

STACKORA_COMPONENT(OutOfBoundsDestructor, Component);

void OutOfBoundsDestructor::Awake() { body = Object().GetComponent<Rigidbody2D>(); }

void OutOfBoundsDestructor::SetCamera(Camera* camera) { cullingCamera = camera; }

void OutOfBoundsDestructor::Update(float) {
    Camera* camera = cullingCamera.Get();
    if (!camera || Object().IsBeingDestroyed()) return;
    float below = GetTransform().GetPosition().y - camera->GetTransform().GetPosition().y;
    // Half a screen reaches the lower edge and a full one lies beyond it: for a height of 1000 the
    // limit is -1500.
    if (below < -WKConstants::SCREEN_HEIGHT / 2 - WKConstants::SCREEN_HEIGHT) GetScene().Destroy(&Object());
}

}  // namespace stackora
