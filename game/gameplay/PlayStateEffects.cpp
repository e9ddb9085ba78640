// PlayState: what decorates play. The rising words of perfect landings, the coin
// texts, confetti, sparks and debris of hard hits, the burn particles (from the
// object pool), the new-best plane and the challenge messages. Effects are made under
// the play state (most in its play layer), so none outlives the run; each ends itself
// when its tweens do.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/services/Haptics.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/Pool.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKUtils.h"
#include "game/gameplay/CoinsEffect.h"
#include "game/gameplay/EffectLifetime.h"
#include "game/gameplay/OutOfBoundsDestructor.h"
#include "game/gameplay/PerfectEffect.h"
#include "game/gameplay/PlayState.h"
#include "game/gameplay/ShapeController.h"
#include "game/gui/TextAnimator.h"
#include "game/progression/GameData.h"
#include "game/text_sound/Strings.h"
#include "game/text_sound/WKStringManager.h"

namespace stackora {

namespace {

constexpr const char* PERFECT_EFFECT = "perfect_effect";
constexpr const char* COINS_EFFECT = "coins_effect";
constexpr const char* WIN_PAPER = "win_paper";
constexpr const char* SPARK = "spark";
constexpr const char* STAR_PARTICLE = "star_particle";
constexpr const char* BEST_SCORE_PLANE = "best_score_plane";
constexpr const char* WIN_CHALLENGE_EFFECT = "win_challenge_effect";
constexpr const char* FAIL_CHALLENGE_EFFECT = "fail_challenge_effect";

// A smaller z is nearer to the viewer; a dragged shape lies at -0.01.
constexpr float DEBRIS_Z = -0.05f;
constexpr float HALF_PI = std::numbers::pi_v<float> / 2;

// `chain` is the count of perfect landings in a row. Everything outside 1 to 3 gets the fourth
// word, so a long chain keeps it.
const char* PerfectWordKey(int chain) {
    switch (chain) {
        case 1: return Strings::PERFECT_1;
        case 2: return Strings::PERFECT_2;
        case 3: return Strings::PERFECT_3;
        default: return Strings::PERFECT_4;
    }
}

// The low bound wins when the range is empty (a word wider than the screen).
float ClampLowFirst(float value, float low, float high) { return value < low ? low : value > high ? high : value; }

float RandomIn(float low, float high) { return Random::Global().Range(low, high); }

// A new object from "prefabs/" + name in the play layer, or null (logged).
SceneObject* CreateInLayer(PlayState& play, const char* name) {
    // The result is null without a play layer too, so callers test it before use.
    return play.layer ? WKUtils::CreateResource(name, play.layer->transform) : nullptr;
}

// Highest point of the shape's outline, in the play layer.
float TopOfShape(const PlayState& play, ShapeController& shape) {
    // Lower than any real outline point; it is also the answer for a shape without a collider.
    float top = -10000;
    PolygonCollider2D* collider = shape.Collider();
    if (!collider) return top;
    for (int i = 0; i < collider->GetPathCount(); ++i)
        for (Vec2 p : collider->GetPath(i)) {
            // Outline points are in the shape's own space. Going through world space brings in its
            // position, turn and scale, so a tilted shape gives its true highest corner.
            Vec2 world = shape.GetTransform().TransformPoint(p);
            Vec2 inLayer = play.layer ? play.layer->transform.InverseTransformPoint(world) : world;
            top = std::max(top, inLayer.y);
        }
    return top;
}

// Places the text at `pos` in the play layer and leaves the movement to the caller. Null means
// that the layer, the resource or its CoinsEffect component is absent.
CoinsEffect* MakeCoinsEffect(PlayState& play, Vec3 pos, int coins) {
    SceneObject* object = CreateInLayer(play, COINS_EFFECT);
    CoinsEffect* effect = object ? object->GetComponent<CoinsEffect>() : nullptr;
    if (!effect) return nullptr;
    effect->SetText(coins);
    object->transform.SetLocalPosition(pos);
    return effect;
}

// The numbers that set one confetti show apart from another. `fallFactor` scales a random drop of
// 200 to 600 units: 0.6 gives 120 to 360. `minDuration` should not go below 0.8 s, or the fade in
// and the fade out of a piece overlap.
struct ConfettiShow {
    int pieces;
    float minDuration, maxDuration;
    float minY, maxY;  // above the camera's centre
    float fallFactor;
    float maxTurn;  // degrees either way
};

void ShowConfetti(PlayState& play, const ConfettiShow& show) {
    // AnyOf below needs at least one colour to choose from.
    if (play.pappersColors.empty()) return;
    Vec3 camera = play.gameCamera ? play.gameCamera->GetTransform().GetLocalPosition() : Vec3{};
    for (int i = 0; i < show.pieces; ++i) {
        SceneObject* paper = CreateInLayer(play, WIN_PAPER);
        SpriteRenderer* sprite = paper ? paper->GetComponentInChildren<SpriteRenderer>(true) : nullptr;
        // One piece that cannot be made ends the whole show, as the others come from the same
        // resource.
        if (!sprite) return;
        float duration = RandomIn(show.minDuration, show.maxDuration);
        // Starts invisible; the first alpha tween below brings the piece in.
        sprite->SetColor(WKUtils::AnyOf(play.pappersColors).WithAlpha(0));
        float scale = RandomIn(0.5f, 0.8f);
        float x = RandomIn(-500, 500);
        float y = RandomIn(show.minY, show.maxY);
        Transform& t = paper->transform;
        t.SetLocalScale({scale, scale, scale});
        // The camera's position is added, so the confetti appears around the current view however
        // high the tower is.
        t.SetLocalPosition(Vec3{x, y, -0.6f} + camera);
        // Reads the y set just above, so the fall must be started after the piece is placed.
        Tweens().MoveLocalY(t, t.GetLocalPosition().y - RandomIn(200, 600) * show.fallFactor, duration)
            .SetEase(Ease::Linear);
        Tweens().RotateLocal(t, RandomIn(-show.maxTurn, show.maxTurn), duration).SetRelative().SetEase(Ease::Linear);
        TweenAlpha(*sprite, 1, 0.4f).SetEase(Ease::Linear);
        // The delay makes the fade end together with the fall, and the piece is destroyed then.
        // With a duration of 1.1 s it starts at 0.7 s and ends at 1.1 s.
        DestroyOnComplete(TweenAlpha(*sprite, 0, 0.4f).SetDelay(duration - 0.4f).SetEase(Ease::Linear), *paper);
    }
}

// A spark flying up and out of `point` (in the play layer).
void SpawnSpark(PlayState& play, Vec2 point) {
    SceneObject* spark = CreateInLayer(play, SPARK);
    SpriteRenderer* sprite = spark ? spark->GetComponentInChildren<SpriteRenderer>(true) : nullptr;
    if (!sprite) return;
    sprite->SetColor(WKUtils::AnyOf(play.burnColors));
    float duration = RandomIn(0.25f, 0.5f);
    // A random angle from -90 to 90 degrees, moved up by 90, gives 0 to 180: the spark never flies
    // downwards.
    float angle = RandomIn(-HALF_PI, HALF_PI) + HALF_PI;
    float distance = RandomIn(100, 350);
    Transform& t = spark->transform;
    t.SetLocalPosition({point.x, point.y, 0.1f});
    // The angle is in radians for the sine and cosine below, but a transform's rotation is in
    // degrees.
    t.SetLocalRotation(WKUtils::RadToGrad(angle));
    // A unit direction times the distance: an angle of 90 degrees and a distance of 200 end 200
    // units straight above the point.
    Vec2 end = point + Vec2{std::cos(angle), std::sin(angle)} * distance;
    Tweens().MoveLocal(t, {end.x, end.y, 0.1f}, duration);
    // The shortest duration equals the fade time, so the delay is never negative; such a spark
    // fades from the start.
    DestroyOnComplete(TweenAlpha(*sprite, 0, 0.25f).SetDelay(duration - 0.25f).SetEase(Ease::Linear), *spark);
}

// A small body thrown up out of `point` (in the play layer), removed once it has
// fallen far below the camera.
void SpawnDebris(PlayState& play, Vec2 point, Color color) {
    // Without templates there is nothing to pick, and without a layer nowhere to put the piece.
    if (play.particles.empty() || !play.layer) return;
    const PrefabRef& debrisTemplate = WKUtils::AnyOf(play.particles);
    SceneObject* piece = Engine::Current().GetResources().Instantiate(debrisTemplate, play.layer.Get());
    if (!piece) return;
    // In front of the shapes, which it flies through.
    piece->transform.SetLocalPosition({point.x, point.y, DEBRIS_Z});
    // The piece is a little lighter than the colour passed in, and opaque even when that is not:
    // an alpha of 0.4 gives min(1, 1.4) = 1.
    if (SpriteRenderer* sprite = piece->GetComponentInChildren<SpriteRenderer>(true))
        sprite->SetColor({color.r + 0.15f, color.g + 0.15f, color.b + 0.15f, std::min(1.0f, color.a + 1)});
    // The template cannot know the camera of this run, so it is handed over here.
    if (auto* culling = piece->GetComponent<OutOfBoundsDestructor>()) culling->SetCamera(play.gameCamera.Get());
    if (auto* body = piece->GetComponent<Rigidbody2D>()) {
        float vx = RandomIn(-300, 300);
        // Gives 170 to 850 units per second upwards, doubled under permanent high gravity, where
        // the stronger pull would otherwise cut the flight short.
        float vy = RandomIn(100, 500) * 1.7f * (WKConstants::PERMANENT_HIGH_GRAVITY ? 2 : 1);
        body->SetVelocity({vx, vy});
        body->SetAngularVelocity(RandomIn(-500, 500));
    }
}

void ShowChallengeMessage(PlayState& play, const char* name) {
    // The parent is the play state itself and not its play layer, so the message sits at the
    // state's own origin.
    if (SceneObject* message = WKUtils::CreateResource(name, &play)) message->transform.SetLocalPosition({0, 0, 0});
}

}  // namespace

// Shows the word for the current chain above the landed shape. `perfectCounter` picks the word and
// the power, so it must already include this landing.
void PlayState::ShowPerfectEffect(ShapeController& shape) {
    float top = TopOfShape(*this, shape);
    SceneObject* object = CreateInLayer(*this, PERFECT_EFFECT);
    PerfectEffect* effect = object ? object->GetComponent<PerfectEffect>() : nullptr;
    if (!effect) return;
    effect->SetColor(shape.GetColor());
    TextLabel* word = effect->label.Get();
    // The text is set before its length is measured below.
    if (word) word->SetText(WKStringManager::GetInstance().GetString(PerfectWordKey(perfectCounter)));
    effect->SetPower(perfectCounter);

    // Half the word's length and a little more: the word stays on the screen.
    float halfLength = word ? CalculateLengthOfMessage(*word) * 0.55f : 0;
    // The view is taken as 500 units to each side. A word 400 long has a half length of 220, so x
    // is kept within -280 and 280, and a landing at 450 shows its word at 280.
    float x = ClampLowFirst(shape.GetTransform().GetLocalPosition().x, halfLength - 500, 500 - halfLength);
    object->transform.SetLocalPosition({x, top + 200, -0.3f});
    // The word rises 250 units, from 200 to 450 above the shape, and is destroyed on arrival.
    DestroyOnComplete(Tweens().MoveLocalY(object->transform, top + 450, 1.4f), *object);
}

float PlayState::CalculateLengthOfMessage(const TextLabel& text) {
    const TextLayout& layout = text.GetLayout();
    // Without a font the layout's estimate is all there is.
    if (layout.runs.empty()) return layout.width * text.GetSize();
    // Widths are summed for a font size of 1 and multiplied by the size at the end: advances of
    // 0.5 and 0.6 at size 100 make 110 units.
    float ems = 0;
    for (const TextRun& run : layout.runs)
        for (char32_t character : DecodeUtf8(run.text)) {
            // Each character is measured alone, in the font of its own run, so kerning between
            // neighbours does not count.
            std::string one;
            AppendUtf8(one, character);
            ems += run.font->MeasureWidth(one);
        }
    return ems * text.GetSize();
}

void PlayState::ShowCoinsEffect(Vec3 pos, int coins) {
    if (CoinsEffect* effect = MakeCoinsEffect(*this, pos, coins)) {
        Transform& t = effect->GetTransform();
        Tweens().MoveLocalY(t, pos.y + 130, 1);
    }
}

void PlayState::ShowCoinsEffectExplainPerfects(Vec3 pos, int coins) {
    if (CoinsEffect* effect = MakeCoinsEffect(*this, pos, coins)) {
        // Over to the coin counter at the top right.
        Transform& t = effect->GetTransform();
        // The target is in the play layer's coordinates, 55 units below the top edge of a screen
        // centred on the origin.
        Tweens().MoveLocal(t, {395, WKConstants::SCREEN_HEIGHT / 2 - 55, pos.z}, 1);
        // A delay of 0.3 s and 0.7 s of shrinking end together with the 1 s flight.
        Tweens().ScaleLocal(t, 0.9f, 0.7f).SetDelay(0.3f);
    }
}

// The small show: 30 pieces that start 100 to 500 units above the camera's centre and turn at most
// about twice.
void PlayState::ShowPappersEffect() { ShowConfetti(*this, {30, 0.8f, 1.1f, 100, 500, 0.6f, 700}); }

// The big show has twice the pieces, lets them fall the full 200 to 600 units for up to 3.5 s, and
// adds a haptic.
void PlayState::ShowSuperPappersEffect() {
    ShowConfetti(*this, {60, 1.7f, 3.5f, 0, 800, 1, 1000});
    Engine::Current().Haptics().Request(HapticKind::Success);
}

// `point` is in world space and is converted once for all the effects of this hit. The two passes
// make six sparks in burn mode, or two pieces of debris otherwise; `color` matters only for the
// debris.
void PlayState::OnCollisionAt(Vec2 point, Color color) {
    Vec2 inLayer = layer ? layer->transform.InverseTransformPoint(point) : point;
    for (int pass = 0; pass < 2; ++pass) {
        if (burnMode) {
            for (int i = 0; i < 3; ++i) SpawnSpark(*this, inLayer);
        } else {
            SpawnDebris(*this, inLayer, color);
        }
    }
}

void PlayState::SpawnBurnParticle(ShapeController& shape) {
    PolygonCollider2D* collider = shape.Collider();
    // An empty list would turn the random index ranges below into 0 to -1.
    if (!collider || collider->GetPathCount() == 0 || burnColors.empty()) return;
    // Pooled objects are used again, so parent, colour, blend mode and position are all set anew
    // here.
    Transform* particle = Pool::Spawn(STAR_PARTICLE);
    if (!particle) return;
    if (particlesLayer) particle->SetParent(&particlesLayer->transform);
    Random& rng = Random::Global();
    // The upper bound of the integer range is included, hence the -1. The index also sets the
    // depth further down.
    int i = rng.Range(0, static_cast<int>(burnColors.size()) - 1);
    if (SpriteRenderer* sprite = particle->Object().GetComponentInChildren<SpriteRenderer>(true)) {
        sprite->SetColor(burnColors[i]);
        sprite->SetBlendMode(GameData::GetInstance().IsNightMode() ? additiveMaterial : defaultMaterial);
    }
    // A random point on a random edge of the shape's outline, a little above it.
    const std::vector<Vec2>& path = collider->GetPath(rng.Range(0, collider->GetPathCount() - 1));
    if (path.empty()) return;
    int v = rng.Range(0, static_cast<int>(path.size()) - 1);
    // The modulo closes the outline: with four points, v = 3 gives the edge from point 3 back to
    // point 0.
    Vec2 a = path[v], b = path[(v + 1) % path.size()];
    // Every edge is equally likely whatever its length, so short edges get particles more densely.
    Vec2 local = Lerp(a, b, rng.Value());
    Vec2 world = shape.GetTransform().TransformPoint(local);
    Vec2 inLayer = layer ? layer->transform.InverseTransformPoint(world) : world;
    // Each colour has its own depth: index 0 lies at 0.1 and index 3 at 0.07, nearer to the
    // viewer.
    particle->SetLocalPosition({inLayer.x, inLayer.y + 20, 0.1f - 0.01f * i});
}

void PlayState::ShowNewBestScoreAnimation() {
    // Once a run, and only over a best score that was set before.
    if (wasHighscore || GameData::GetInstance().GetBestScore() <= 0) return;
    // Set before the plane is made, so a missing resource is not tried again at every later
    // landing.
    wasHighscore = true;
    if (SceneObject* plane = CreateInLayer(*this, BEST_SCORE_PLANE))
        plane->transform.SetLocalPosition({-1000, towerOffsetY + 150, -0.3f});
}

void PlayState::ShowChallengeCompletedEffect() { ShowChallengeMessage(*this, WIN_CHALLENGE_EFFECT); }

void PlayState::ShowChallengeFailedEffect() {
    PlayFailChallengeSound();
    ShowChallengeMessage(*this, FAIL_CHALLENGE_EFFECT);
}

void PlayState::PlayFailChallengeSound() {
    // The three notes are requested in one go without delays, so they sound as a chord.
    for (int note : {1, 4, 5}) PlayNote(note, 0.6f);
}


void PlayState::AnimateCoinsTo(int was, int is) {
    // Only the number on the screen counts from `was` to `is`; the stored coins are not touched
    // here.
    if (coinsText) AddUpdatable(std::make_shared<ForcedTextAnimator>(was, is, coinsText.Get(), 0.8f));
}

}  // namespace stackora
