/*
 * Scrolls and bobs two sprite layers and switches on three ground sprites. Awake measures the
 * front layer and remembers both layers' resting heights; Update then sets each position outright
 * from the running time, so rounding does not build up in the positions. References that are empty
 * are skipped.
 */
#include "game/scene/WaterController.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/WKConstants.h"

namespace stackora {

STACKORA_COMPONENT(WaterController, Component, FIELD(frontLayer), FIELD(backLayer), FIELD(physics), FIELD(leftGround),
                   FIELD(rightGround), FIELD(bottomGround));

void WaterController::Awake() {
    if (SpriteRenderer* front = frontLayer.Get()) {
        waveSize = front->GetBounds().Width() / WAVES_PER_LAYER;
        frontLayerY = front->GetTransform().GetLocalPosition().y;
    }
    if (SpriteRenderer* back = backLayer.Get()) backLayerY = back->GetTransform().GetLocalPosition().y;
}

void WaterController::Update(float dt) {
    liveTime += dt;
    // Stays 0 without a front layer, and fmod by 0 would give NaN positions, so neither layer
    // moves then. With a front layer 1900 wide the wave is 100: at 5 s, 125 wraps to 25 in front
    // and -125 to -25 behind.
    if (waveSize <= 0) return;
    // fmod keeps the sign: the back layer runs through (-waveSize, 0], the front through [0, waveSize).
    if (SpriteRenderer* back = backLayer.Get())
        back->GetTransform().SetLocalPosition({std::fmod(liveTime * backVelocity, waveSize),
                                               backLayerY + std::sin(3 * liveTime) * sinAmplitude,
                                               WKConstants::WATER_BACK_Z});
    if (SpriteRenderer* front = frontLayer.Get())
        front->GetTransform().SetLocalPosition({std::fmod(liveTime * frontVelocity, waveSize),
                                                frontLayerY + std::sin(-3 * liveTime) * sinAmplitude,
                                                WKConstants::WATER_FRONT_Z});
}

void WaterController::SetCameraScale(float) {
    for (SpriteRenderer* ground : {leftGround.Get(), rightGround.Get(), bottomGround.Get()})
        if (ground) ground->Object().SetActive(true);
}

}  // namespace stackora
