/*
 * Moves a streak at constant speed and sends it back to the left edge as soon as it passes the
 * right one. Start and Update share StartPass, which draws new speeds and a new height around the
 * camera's current one.
 */
#include "game/gameplay/WindParticle.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/WKConstants.h"
#include "game/gameplay/PlayState.h"

namespace stackora {

STACKORA_COMPONENT(WindParticle, Component, FIELD(gameCamera), FIELD(velocityX), FIELD(velocityY), FIELD(pic));

void WindParticle::Start() {
    if (!gameCamera)
        if (PlayState* play = PlayState::GetInstance()) gameCamera = play->GetGameCamera();
    // Needs the camera set above for its height, and must precede the random x below because it
    // puts the streak at the left edge.
    StartPass();
    Transform& t = GetTransform();
    Vec3 p = t.GetLocalPosition();
    t.SetLocalPosition({Random::Global().Range(-EDGE_X, EDGE_X), p.y, p.z});
}

void WindParticle::StartPass() {
    Random& rng = Random::Global();
    velocityX = rng.Range(900.0f, 1800.0f);
    velocityY = rng.Range(-30.0f, 0.0f);
    float cameraY = gameCamera ? gameCamera->GetTransform().GetPosition().y : 0;
    float half = WKConstants::SCREEN_HEIGHT / 2;
    GetTransform().SetLocalPosition({-EDGE_X, cameraY + rng.Range(-half, half), -0.5f});
}

// A pass covers 1100 units, so it takes about 0.6 s at speed 1800 and 1.2 s at 900.
void WindParticle::Update(float dt) {
    Transform& t = GetTransform();
    Vec3 p = t.GetLocalPosition();
    t.SetLocalPosition({p.x + velocityX * dt, p.y + velocityY * dt, p.z});
    if (t.GetLocalPosition().x > EDGE_X) StartPass();
}

}  // namespace stackora
