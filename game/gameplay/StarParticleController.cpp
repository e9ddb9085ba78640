/*
 * Runs a pooled particle through one flight per spawn. The first Update starts all tweens at once,
 * the end of the drift despawns the particle, and OnDespawned rearms it for its next use. The
 * launched flag keeps later frames from starting the tweens again.
 */
#include "game/gameplay/StarParticleController.h"

#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/Pool.h"

namespace stackora {

STACKORA_COMPONENT(StarParticleController, Component, FIELD(launched), FIELD(sprite));

void StarParticleController::Awake() {
    if (!sprite) sprite = Object().GetComponentInChildren<SpriteRenderer>(true);
}

void StarParticleController::Update(float) {
    if (launched) return;
    launched = true;
    Random& rng = Random::Global();
    TweenManager& tweens = Engine::Current().Tweens();
    Transform& t = GetTransform();
    float duration = rng.Range(0.5f, 0.7f);
    float start = rng.Range(0.1f, 0.13f) * 2.5f;
    t.SetLocalScale({start, start, start});
    // Grows from 0.25-0.325 to 0.5-1.
    tweens.ScaleLocal(t, rng.Range(0.2f, 0.4f) * 2.5f, duration);
    tweens.RotateLocal(t, rng.Range(-200.0f, 200.0f), duration).SetEase(Ease::Linear);
    if (SpriteRenderer* s = sprite.Get()) {
        SetAlpha(*s, 1);
        // The duration is at least 0.5 s, so this delay stays positive, and the fade ends together
        // with the drift.
        TweenAlpha(*s, 0, 0.35f).SetDelay(duration - 0.35f).SetEase(Ease::Linear);
    }
    Vec3 p = t.GetLocalPosition();
    // The callback checks this reference because the particle may be destroyed before the drift
    // ends.
    Ref<StarParticleController> self(this);
    // Every tween ends with the drift; then the particle goes back to the pool.
    tweens.MoveLocal(t, {p.x + rng.Range(-30.0f, 30.0f), p.y + rng.Range(50.0f, 250.0f), p.z}, duration)
        .OnComplete([self] {
            if (self) self->ManualDespawn();
        });
}

void StarParticleController::ManualDespawn() { Pool::Despawn(&GetTransform()); }

void StarParticleController::OnDespawned() {
    launched = false;
    // A tween left over from this flight would otherwise move the reused particle or despawn it
    // early.
    Engine::Current().Tweens().KillAllOn(Object());
}

}  // namespace stackora
