// PlayState: a shape comes to rest. The tower's measurements, the perfect chain
// with its notes, burn mode and coins, the score, the bonus balk, and the colliders
// that scrolled out of view.

#include <cmath>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/services/Haptics.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKTimer.h"
#include "game/gameplay/PlayState.h"
#include "game/gameplay/ShapeController.h"
#include "game/gui/TextAnimator.h"
#include "game/progression/GameData.h"

namespace stackora {

namespace {
// Turns each landing into measurements, rewards and the next turn. OnShapeSleep drives it: it
// refreshes the tower's height, settles the perfect chain, moves the camera, lets DoNextStep
// choose what comes next, and then updates the score. The measurements come from the collider
// points of allObjects, so what is in that list decides what counts as tower. Burn mode and the
// shape count must be current before DoNextStep, because the next shape is built from them.
constexpr float SNAP_ANGLES[] = {0, 90, 180, 270};
}  // namespace

// One point per full 25 units: 260 gives 10 and 24 gives 0. The floor matters below zero, where
// -10 gives -1 while a plain cast would give 0.
int PlayState::HeightToScore(float height) { return static_cast<int>(std::floor(height / 25.0f)); }

namespace {
// Every point of the first path of every object's collider, in the play layer.
template <class Fn>
void ForEachTowerPoint(const std::vector<Ref<SceneObject>>& objects, const SceneObject* layer, Fn&& visit) {
    // Points go from object to world to layer space, the space in which shapes and the flag are
    // placed. A collider's enabled flag isn't checked, so objects switched off below the screen
    // are still visited.
    for (const Ref<SceneObject>& ref : objects) {
        SceneObject* object = ref.Get();
        if (!object) {
            Log::Warning("hmm???");
            continue;
        }
        auto* collider = object->GetComponent<PolygonCollider2D>();
        if (!collider || collider->GetPathCount() == 0) continue;
        for (Vec2 p : collider->GetPath(0)) {
            Vec2 world = object->transform.TransformPoint(p);
            visit(layer ? layer->transform.InverseTransformPoint(world) : world);
        }
    }
}
}  // namespace

Vec2 PlayState::CalcTopPoint() {
    // With no points to visit the result stays {0, -10000}, and CalcBottomPoint likewise gives {0,
    // 10000}. Among equally high points the first one visited wins.
    Vec2 top{0, -10000};
    ForEachTowerPoint(allObjects, layer.Get(), [&](Vec2 p) {
        if (p.y > top.y) top = p;
    });
    return top;
}

Vec2 PlayState::CalcBottomPoint() {
    Vec2 bottom{0, 10000};
    ForEachTowerPoint(allObjects, layer.Get(), [&](Vec2 p) {
        if (p.y < bottom.y) bottom = p;
    });
    return bottom;
}

// Aims at the middle of the top surface instead of at its highest corner. The count starts at 1
// for the top point, so the division is valid even if nothing else qualifies.
float PlayState::CalcXForBonusBalk() {
    Vec2 top = CalcTopPoint();
    float sum = top.x;
    int count = 1;
    ForEachTowerPoint(allObjects, layer.Get(), [&](Vec2 p) {
        // With the top at (100, 500), a point at (0, 495) counts and one at (200, 480) is too low,
        // so the result is (100 + 0) / 2 = 50. Points equal to the top are skipped because it is
        // already in the sum.
        if (!(p == top) && top.y - p.y < 10 && std::abs(top.x - p.x) < 300) {
            sum += p.x;
            ++count;
        }
    });
    return sum / count;
}

void PlayState::OnShapeSleep(ShapeController& shape, bool perfect) {
    if (state == GamePlayState::waitNextState) return;
    // Advances the colour before DoNextStep, which passes colorScheme to the shape going into the
    // hand.
    NextColor();
    lastSpawnedShape = &shape;
    towerOffsetY = CalcTopY();
    // Kept in a local because DoNextStep may raise goalHeight, after which the same question would
    // get a different answer.
    bool goalReached = IsGoalReached();
    GameData& data = GameData::GetInstance();

    if (perfect) {
        data.ReportCharacterChallengeAction(CharacterChallengeAction::perfectLand, 0);
        ReportChallengeAction(ChallengeAction::perfectLanding);
        OnPerfectLand(shape, goalReached);
    } else {
        data.ReportCharacterChallengeAction(CharacterChallengeAction::nonPerfectLand, 0);
        // A plain landing breaks the chain: notes start again from 1 and burning stops. This
        // happens before DoNextStep, which would otherwise set the next shape on fire.
        soundCounter = 1;
        perfectCounter = 0;
        burnMode = false;
    }
    // An earlier 2.5 s camera move may still be running and would pull against the one
    // FollowTowerWithCamera starts below.
    StopCameraTweens();
    ++shapesCount;
    // The pose is stored before the snap below begins, so it is the angle at which the shape
    // really came to rest.
    landings.push_back({Ref<SceneObject>(&shape.Object()), shape.GetTransform().GetLocalPosition().XY(),
                        shape.GetTransform().GetRotation(), perfect});

    // Near-square angles settle exactly square.
    Transform& t = shape.GetTransform();
    // At 89.5 degrees the delta to 90 is 0.5, so the shape turns to 90. The angles lie 90 degrees
    // apart and the limit is 0.8, so at most one can match.
    for (float angle : SNAP_ANGLES) {
        float delta = DeltaAngle(t.GetLocalRotation(), angle);
        if (std::abs(delta) <= 0.8f) {
            Tweens().RotateLocal(t, t.GetLocalRotation() + delta, 0.15f);
            break;
        }
    }
    FollowTowerWithCamera();
    // Reported before DoNextStep, which checks whether the challenge has failed or been completed
    // and then hands out no more shapes.
    ReportChallengeAction(ChallengeAction::shapeSleep);
    // When the goal is reached, OnReachGoalHeight asks for the same haptic itself, so this
    // condition avoids a double one.
    if (perfect && !goalReached) Engine::Current().Haptics().Request(HapticKind::Success);
    DoNextStep();

    int from = score;
    // Recomputed from the present height instead of added up, so the score can also fall if the
    // tower sinks. The flag flashes only on a rise.
    score = HeightToScore(TowerHeight());
    if (TextLabel* label = scoreLabel.Get()) AddUpdatable(std::make_shared<TextAnimator>(from, score, label, 0.4f));
    if (score > from) AnimateExtendedResultFlag();
    if (data.GetBestScore() < score) ShowNewBestScoreAnimation();
    data.ReportCharacterChallengeAction(CharacterChallengeAction::height, score);
    MoveResultFlag();
}

void PlayState::OnPerfectLand(ShapeController& shape, bool goalReached) {
    if (!forbidPerfectSound && !goalReached && !shape.IsBonus()) {
        PlayNote(soundCounter, 0.8f);
        // The note climbs with each perfect landing and stays on 8 from then on.
        soundCounter = std::min(soundCounter + 1, 8);
    }
    // A bonus balk that lands perfectly neither lengthens the chain nor breaks it.
    if (shape.IsBonus()) return;
    ++perfectCounter;
    if (!goalReached) {
        shape.ShowPerfectBlinking();
        if (burnMode) AddCoinsForPerfectChain(shape);
        else ShowPerfectEffect(shape);
    }
    shape.ShowPerfectWave();
    // Checked after the effects above, so the landing that lights the fire still shows the
    // ordinary perfect effect. Coins start with the next perfect one.
    if (perfectCounter >= WKConstants::PERFECTS_IN_A_ROW_FOR_BURNING && !burnMode) burnMode = true;
}

void PlayState::AddCoinsForPerfectChain(ShapeController& shape) {
    Vec3 p = shape.GetTransform().GetLocalPosition() + Vec3{0, 200, 0};
    float x = Clamp(p.x, -350, 350);
    shape.HighlightToYellow();
    Ref<PlayState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self, x, y = p.y] {
            if (!self || !self->gameCamera) return;
            // The camera may be climbing, so its height is read when the effect appears and not
            // when the timer is set.
            self->ShowCoinsEffectExplainPerfects({x, y - self->gameCamera->GetTransform().GetPosition().y + 50, -0.5f}, 1);
        },
        0.1f, 1));
    GameData& data = GameData::GetInstance();
    const int before = data.GetCoins();
    data.AddCoins(1);
    if (TextLabel* coins = coinsText.Get())
        AddUpdatable(std::make_shared<TextAnimator>(before, data.GetCoins(), coins, 0.1f));
}

// The balance changes at once and only the effect waits, so the coins are kept even if the state
// goes away before the timer fires.
void PlayState::AddCoins(int coins) {
    Vec2 top = CalcTopPoint();
    float x = Clamp(top.x, -350, 350);
    float delay = challenge ? 0 : 0.35f;
    Ref<PlayState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self, x, y = top.y, coins] {
            if (!self || !self->gameCamera) return;
            // The camera is read when the effect appears.
            self->ShowCoinsEffect({x, y - self->gameCamera->GetTransform().GetPosition().y + 50, -0.5f}, coins);
        },
        delay, 1));
    GameData& data = GameData::GetInstance();
    const int before = data.GetCoins();
    data.AddCoins(coins);  // saturates: count up to the balance, not past it
    if (TextLabel* label = coinsText.Get())
        AddUpdatable(std::make_shared<TextAnimator>(before, data.GetCoins(), label, delay));
}

void PlayState::SpawnBonusBalk(bool forced) {
    // The empty check also protects the size() - 1 below, which would wrap around to a huge index
    // for an empty list.
    if ((challenge && !forced) || state == GamePlayState::waitNextState || bonusBalks.empty()) return;
    int g = goalsReachedCounter;
    // Goals 0 and 1 use the first template, 2 the second, 3 the third, and later ones the fourth.
    // A shorter list repeats its last entry.
    size_t index = g < 2 ? 0 : g == 2 ? 1 : g == 3 ? 2 : 3;
    index = std::min(index, bonusBalks.size() - 1);
    SceneObject* object = Engine::Current().GetResources().Instantiate(bonusBalks[index], layer.Get());
    ShapeController* balk = object ? object->GetComponent<ShapeController>() : nullptr;
    if (!balk) return;
    balk->SetCamera(gameCamera.Get());
    if (Rigidbody2D* body = balk->Body()) body->SetFreezeRotation(true);
    balk->SetColorScheme(Color::White());
    balk->SetBonus();
    balk->Fall();
    leftEdge = CalcLeftEdge(*balk);
    rightEdge = CalcRightEdge(*balk);
    // Computed before the balk joins allObjects, or its own points could be taken for the tower's
    // top.
    float x = CalcXForBonusBalk();
    // The edges are offsets from the balk's origin. If WALL_X were 400, x -300 with a left edge of
    // -150 would reach -450, so x becomes -250 and the edge sits on the wall.
    if (x + leftEdge < -WALL_X) x = -WALL_X - leftEdge;
    if (x + rightEdge > WALL_X) x = WALL_X - rightEdge;
    object->transform.SetLocalPosition({x, towerOffsetY + 1500, -0.01f});
    allObjects.push_back(Ref<SceneObject>(object));
    if (burnMode) balk->Burn();
}

// Runs on each update of the camera's climb, so colliders are switched off as their objects leave
// the view. An object that still shows in part keeps its collider.
void PlayState::DisableHiddenStaticBodies() {
    Camera* camera = gameCamera.Get();
    if (!camera) return;
    float bottom = camera->GetTransform().GetPosition().y - WKConstants::SCREEN_HEIGHT / 2;
    // The last object (the newest) is never checked; the scan starts after the run of
    // objects already hidden at the bottom.
    for (int i = disableIterator; i + 1 < static_cast<int>(allObjects.size()); ++i) {
        SceneObject* object = allObjects[i].Get();
        if (!object) continue;
        SpriteRenderer* sprite = object->GetComponentInChildren<SpriteRenderer>(true);
        if (!sprite || sprite->GetBounds().yMax >= bottom) continue;
        if (auto* collider = object->GetComponent<PolygonCollider2D>()) collider->SetEnabled(false);
        // The start moves only past an unbroken hidden run. If 0, 1 and 3 are hidden but 2 is
        // visible, it stops at 2 and object 3 is looked at again next time.
        if (i == disableIterator) disableIterator = i + 1;
    }
}

void PlayState::FollowTowerWithCamera() {
    Camera* camera = gameCamera.Get();
    if (!camera) return;
    Transform& t = camera->GetTransform();
    // Depends on towerOffsetY, which OnShapeSleep refreshes first: a top at 1000 sends the camera
    // to 1150.
    float target = towerOffsetY + 150;
    if (t.GetLocalPosition().y >= target) return;  // the camera never moves down during a run
    Ref<PlayState> self(this);
    Tweens().MoveLocalY(t, target, 2.5f).OnUpdate([self] {
        if (self) self->DisableHiddenStaticBodies();
    });
}

}  // namespace stackora
