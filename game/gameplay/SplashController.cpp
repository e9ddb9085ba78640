/*
 * Moves a drop by hand, frame by frame, while a tween changes its size. SetVelocity launches it,
 * Update then bends the path with gravity and counts the life time that ends it.
 */
#include "game/gameplay/SplashController.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(SplashController, Component, FIELD(velocity), FIELD(gravity), FIELD(waterPic), FIELD(liveTime));

namespace {
Vec3 RandomDropScale() {
    Random& rng = Random::Global();
    float x = rng.Range(0.18f, 0.3f);
    float y = rng.Range(0.18f, 0.3f);
    // The common factor varies the overall size on top of the proportions: each side ends between
    // 0.036 and 0.24.
    return Vec3{x, y, 0} * rng.Range(0.2f, 0.8f);
}
}  // namespace

void SplashController::Awake() {
    GetTransform().SetLocalScale(RandomDropScale());
    Tweens().ScaleLocal(GetTransform(), RandomDropScale(), 0.7f);
}

void SplashController::SetVelocity(Vec3) {
    Random& rng = Random::Global();
    float x = rng.Range(-150.0f, 150.0f);
    velocity = {x, rng.Range(300.0f, 600.0f), 0};
}

void SplashController::Update(float dt) {
    // Speed changes before position. Launched at 600 under the default gravity, a drop peaks after
    // about 0.5 s.
    velocity = velocity + gravity * dt;
    Transform& t = GetTransform();
    t.SetLocalPosition(t.GetLocalPosition() + velocity * dt);
    liveTime += dt;
    if (liveTime > LIFE_TIME && !Object().IsBeingDestroyed()) GetScene().Destroy(&Object());
}

}  // namespace stackora
