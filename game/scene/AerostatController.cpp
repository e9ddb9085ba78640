/*
 * Works in two phases told apart by `waiting`: first each frame compares the sprite's bottom edge
 * with the top of the camera's view, then each frame lowers the object. Awake fetches the camera
 * and the sprite; while either is missing, only ResumeAnimation can end the wait.
 */
#include "game/scene/AerostatController.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/WKConstants.h"
#include "game/gameplay/PlayState.h"

namespace stackora {

STACKORA_COMPONENT(AerostatController, Component);

void AerostatController::Awake() {
    if (PlayState* play = PlayState::GetInstance()) gameCamera = play->gameCamera;
    sprite = Object().GetComponent<SpriteRenderer>();
}

void AerostatController::Update(float dt) {
    if (paused) return;
    Transform& t = GetTransform();
    if (!waiting) {
        Vec3 p = t.GetLocalPosition();
        // The clamp stops an overshoot: from y 150.1 with dt 0.02 the step is 0.4, yet y becomes
        // 150, not 149.7.
        t.SetLocalPosition({p.x, std::max(REST_Y, p.y - SINK_SPEED * dt), p.z});
        return;
    }
    Camera* camera = gameCamera.Get();
    SpriteRenderer* picture = sprite.Get();
    if (camera && picture &&
        picture->GetBounds().yMin < camera->GetTransform().GetLocalPosition().y + WKConstants::SCREEN_HEIGHT * 0.5f)
        waiting = false;
}

}  // namespace stackora
