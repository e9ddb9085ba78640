// PlayState: what decorates play. The burn particles come from the object pool;
// the words, coin texts, confetti, debris and messages arrive with the play effects.

#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/services/Haptics.h"
#include "game/frame/Pool.h"
#include "game/gameplay/PlayState.h"
#include "game/gameplay/ShapeController.h"
#include "game/gui/TextAnimator.h"
#include "game/progression/GameData.h"

namespace stackora {

void PlayState::SpawnBurnParticle(ShapeController& shape) {
    PolygonCollider2D* collider = shape.Collider();
    if (!collider || collider->GetPathCount() == 0 || burnColors.empty()) return;
    Transform* particle = Pool::Spawn("star_particle");
    if (!particle) return;
    if (particlesLayer) particle->SetParent(&particlesLayer->transform);
    Random& rng = Random::Global();
    int i = rng.Range(0, static_cast<int>(burnColors.size()) - 1);
    if (SpriteRenderer* sprite = particle->Object().GetComponentInChildren<SpriteRenderer>(true)) {
        sprite->SetColor(burnColors[i]);
        sprite->SetBlendMode(GameData::GetInstance().IsNightMode() ? additiveMaterial : defaultMaterial);
    }
    // A random point on a random edge of the shape's outline, a little above it.
    const std::vector<Vec2>& path = collider->GetPath(rng.Range(0, collider->GetPathCount() - 1));
    if (path.empty()) return;
    int v = rng.Range(0, static_cast<int>(path.size()) - 1);
    Vec2 a = path[v], b = path[(v + 1) % path.size()];
    Vec2 local = Lerp(a, b, rng.Value());
    Vec2 world = shape.GetTransform().TransformPoint(local);
    Vec2 inLayer = layer ? layer->transform.InverseTransformPoint(world) : world;
    particle->SetLocalPosition({inLayer.x, inLayer.y + 20, 0.1f - 0.01f * i});
}

void PlayState::ShowPerfectEffect(ShapeController&) {}
void PlayState::ShowCoinsEffect(Vec3, int) {}
void PlayState::ShowCoinsEffectExplainPerfects(Vec3, int) {}
void PlayState::ShowPappersEffect() {}
void PlayState::ShowSuperPappersEffect() { Engine::Current().Haptics().Request(HapticKind::Success); }
void PlayState::OnCollisionAt(Vec2, Color) {}
void PlayState::ShowNewBestScoreAnimation() {}
void PlayState::ShowChallengeCompletedEffect() {}
void PlayState::ShowChallengeFailedEffect() { PlayFailChallengeSound(); }

void PlayState::PlayFailChallengeSound() {
    for (int note : {1, 4, 5}) PlayNote(note, 0.6f);
}

void PlayState::CreateWaterSplash(SceneObject&) { Lose(false); }

void PlayState::FlyAwaySparrows() {}

void PlayState::ReportChallengeAction(ChallengeAction action, int data) {
    if (challenge) challenge->ReportAction(action, data);
}

void PlayState::AnimateCoinsTo(int was, int is) {
    if (coinsText) AddUpdatable(std::make_shared<ForcedTextAnimator>(was, is, coinsText.Get(), 0.8f));
}

}  // namespace stackora
