/*
 * Moves the plane rightwards at constant speed and, after each step, shifts the text label against
 * the camera's height so that it stays with the banner. Awake sets the text and places it once
 * before the first move; past END_X the object destroys itself.
 */
#include "game/gameplay/BestScorePlaneController.h"

#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "game/gameplay/PlayState.h"
#include "game/gameplay/ShrinkToWidth.h"
#include "game/text_sound/Strings.h"
#include "game/text_sound/WKStringManager.h"

namespace stackora {

STACKORA_COMPONENT(BestScorePlaneController, Component, FIELD(text), FIELD(gameCamera));

void BestScorePlaneController::Awake() {
    if (!gameCamera)
        if (PlayState* play = PlayState::GetInstance()) gameCamera = play->GetGameCamera();
    if (TextLabel* label = text.Get()) {
        label->SetText(WKStringManager::GetInstance().GetString(Strings::NEW_BEST_SCORE));
        ShrinkToWidth(*label, MAX_TEXT_WIDTH);
    }
    FollowCamera();
}

void BestScorePlaneController::LateUpdate(float dt) {
    Transform& t = GetTransform();
    Vec3 p = t.GetLocalPosition();
    t.SetLocalPosition({p.x + SPEED * dt, p.y, p.z});
    FollowCamera();
    if (t.GetLocalPosition().x > END_X) GetScene().Destroy(&Object());
}

void BestScorePlaneController::FollowCamera() {
    TextLabel* label = text.Get();
    if (!label) return;
    float cameraY = gameCamera ? gameCamera->GetTransform().GetPosition().y : 0;
    Transform& t = label->GetTransform();
    Vec3 p = t.GetLocalPosition();
    // A rising play camera lowers what it draws on the screen, so the text goes down by as much: a
    // camera at y 12 puts it at -7, no camera at 5.
    t.SetLocalPosition({p.x, 5 - cameraY, p.z});
}

}  // namespace stackora
