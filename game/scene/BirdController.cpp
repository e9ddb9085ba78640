/*
 * Holds the bird still until the camera is high enough, then moves it in a straight line along its
 * own rotated axes. Awake finds the camera and, if the resource gave none, the animation. `paused`
 * stops both the wait and the flight, and pausing or resuming also stops or starts the flip-book,
 * so the two stay in step.
 */
#include "game/scene/BirdController.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/gameplay/PlayState.h"
#include "game/gui/WKFrameAnimation.h"

namespace stackora {

STACKORA_COMPONENT(BirdController, Component, FIELD(frameAnimation), FIELD(startY), FIELD(velocity),
                   FIELD(activationHeight));

void BirdController::Awake() {
    if (PlayState* play = PlayState::GetInstance()) gameCamera = play->gameCamera;
    if (!frameAnimation) frameAnimation = Object().GetComponent<WKFrameAnimation>();
}

void BirdController::Update(float dt) {
    if (paused) return;
    Transform& t = GetTransform();
    if (waiting) {
        // It sets off now; the move begins with the next frame.
        if (Camera* camera = gameCamera.Get(); camera && camera->GetTransform().GetLocalPosition().y > activationHeight)
            waiting = false;
        return;
    }
    float angle = t.GetLocalRotation() * 3.14159265f / 180;
    float c = std::cos(angle), s = std::sin(angle);
    // Turns `velocity` by the object's rotation into its parent's axes: at 90 degrees, (100, 0)
    // becomes (0, 100), so the bird climbs.
    Vec3 step{velocity.x * c - velocity.y * s, velocity.x * s + velocity.y * c, velocity.z};
    t.SetLocalPosition(t.GetLocalPosition() + step * dt);
}

void BirdController::PauseAnimation() {
    paused = true;
    if (WKFrameAnimation* animation = frameAnimation.Get()) animation->Stop();
}

void BirdController::ResumeAnimation() {
    paused = false;
    // Without this, a bird paused before its height was reached would go back to waiting.
    waiting = false;
    if (WKFrameAnimation* animation = frameAnimation.Get()) animation->Play();
}

}  // namespace stackora
