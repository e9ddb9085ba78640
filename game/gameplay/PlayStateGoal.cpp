// PlayState: the goal line and its rewards, losing, the second chance, the end of a
// lost run (the flag and the zoom-out over the whole tower), and the result flag
// that marks the tower top.

#include <string>

#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"
#include "engine/services/Haptics.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/States.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"
#include "game/frame/WKUtils.h"
#include "game/gameplay/FlagController.h"
#include "game/gameplay/PlayState.h"
#include "game/gameplay/ShapeController.h"
#include "game/gameplay/WaterPhysicsController.h"
#include "game/gui/WKBitmapText.h"
#include "game/gui/WKButtonUpDownIcon.h"
#include "game/menus/AdsManager.h"
#include "game/progression/GameData.h"
#include "game/text_sound/Sounds.h"
#include "game/text_sound/WKSoundManager.h"

namespace stackora {

// Plays out what follows when a landing reaches the goal or a run is lost. A reached goal is
// rewarded, then raised for the next stretch, and a delayed bonus balk takes the next turn. A loss
// parks the state in waitNextState; it ends in a free retry, the second chance, or a chain of
// timers through the flag and the camera move to GoNextGameState. The result flag runs beside
// this: one method changes resultFlagY and another turns it into positions relative to the camera.
void PlayState::PlayNote(int n, float volume) {
    if (WKSoundManager* sound = WKSoundManager::GetInstance())
        sound->PlaySound(Sounds::HIGHLIGHT_BASE + std::to_string(n), volume);
}

// goalHeight is measured from the tower's start, while the line is placed in layer coordinates, so
// startTowerOffsetY is added. The height is stored even when there is no line to move.
void PlayState::SetGoalHeight(float height) {
    goalHeight = height;
    if (SpriteRenderer* line = goalLine.Get()) {
        Vec3 p = line->GetTransform().GetLocalPosition();
        line->GetTransform().SetLocalPosition({p.x, startTowerOffsetY + height, WKConstants::GOAL_LINE_Z});
    }
}

// The goal counts as reached a little early: with goalHeight at 600, anything above 597 is enough.
// OnReachGoalHeight raises goalHeight, so callers that need the answer for the current landing
// must ask before that runs.
bool PlayState::IsGoalReached() const { return TowerHeight() > goalHeight - 3; }

void PlayState::PlayWinSound() {
    for (int note : {1, 3, 5}) PlayNote(note, 0.6f);
    // While this is set, OnPerfectLand plays no note, so the chain's notes don't mix with the win
    // chord.
    forbidPerfectSound = true;
}

void PlayState::BlinkGoalLine() {
    SpriteRenderer* line = goalLine.Get();
    if (!line) return;
    Color base = line->GetColor();
    Color green = Color(0, 1, 0, base.a);
    // Steps of 0.15 s run back to back: green at 0, base at 0.15, green at 0.3, base at 0.45. The
    // even count makes the line end in its own colour after 0.6 s.
    for (int i = 0; i < 4; ++i) TweenColor(*line, i % 2 == 0 ? green : base, 0.15f).SetDelay(0.15f * i).SetEase(Ease::Linear);
}

// Called by DoNextStep in place of handing out a shape. Outside a challenge the turn goes on with
// the bonus balk scheduled below, whose landing leads to the next shape.
void PlayState::OnReachGoalHeight() {
    Engine::Current().Haptics().Request(HapticKind::Success);
    if (ShapeController* last = lastSpawnedShape.Get()) last->BlinkGoalReached();
    PlayWinSound();
    // Uses the counter before it is incremented below, so the steps grow from 600 to 680 and 760,
    // then stay at 800 because the extra part is capped at 200.
    goalHeight += std::min(80.0f * goalsReachedCounter, 200.0f) + 600;
    BlinkGoalLine();
    if (!challenge) {
        // The delay of 0.6 s lets the four blink steps finish before the line travels to the new
        // height. In a challenge the line stays where it is.
        if (SpriteRenderer* line = goalLine.Get())
            Tweens().MoveLocalY(line->GetTransform(), startTowerOffsetY + goalHeight, 0.5f).SetDelay(0.6f);
    }
    NextColor();
    // The timer can outlive this state, so it holds a Ref and tests it when it fires instead of
    // using a raw pointer. The other timers here follow the same pattern.
    Ref<PlayState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self] {
            if (self) self->SpawnBonusBalk(false);
        },
        0.3f, 1));
    // Must come before the coin formula below. It also runs before the 0.3 s timer fires, so
    // SpawnBonusBalk picks its template by the new count.
    ++goalsReachedCounter;

    bool completedBefore = false;
    if (challenge) {
        GameData& data = GameData::GetInstance();
        // Read before the goal is reported, because afterwards the answer could already include
        // this very completion and the first-time coins would be withheld.
        completedBefore = isDailyChallenge ? data.IsDaylyChallengeCompleted(challenge->GetNumber())
                                           : data.IsChallengeCompleted(challenge->GetNumber(), challengeType);
    }
    ReportChallengeAction(ChallengeAction::goalReached);
    if (!challenge) {
        // The counter already includes this goal: the first one pays 2 * 1 + 3 = 5 coins, the
        // second 7.
        AddCoins(2 * goalsReachedCounter + 3);
        ShowPappersEffect();
    } else if (challenge->IsCompleted()) {
        if (!completedBefore) AddCoins(WKConstants::COINS_PER_CHALLENGE);
        ShowSuperPappersEffect();
    }
}

// Changes only the stored height; the sprites follow when UpdateResultFlagPosition runs. The
// target is the tower top at the time of the call, so each landing has to call this again.
void PlayState::MoveResultFlag(bool completeAtOnce) {
    float top = CalcTopY();
    if (completeAtOnce) {
        resultFlagY = top;
        return;
    }
    Tweens().To<float>(
        *this, [this] { return resultFlagY; }, [this](float y) { resultFlagY = y; }, top, 0.4f)
        .SetEase(Ease::Linear);
}

void PlayState::UpdateResultFlagPosition() {
    float cameraY = gameCamera ? gameCamera->GetTransform().GetPosition().y : 0;
    SpriteRenderer* flag = resultFlag.Get();
    if (!flag) return;
    Transform& t = flag->GetTransform();
    Vec3 p = t.GetLocalPosition();
    // The flag is placed relative to the camera, so the camera's height is subtracted: resultFlagY
    // 900 with the camera at 700 gives 200, and the score label sits at 245.
    t.SetLocalPosition({p.x, resultFlagY - cameraY, p.z});
    if (TextLabel* label = scoreLabel.Get()) {
        Vec3 q = label->GetTransform().GetLocalPosition();
        label->GetTransform().SetLocalPosition({q.x, resultFlagY - cameraY + 45, q.z});
    }
    if (SpriteRenderer* extended = resultFlagExtended.Get()) {
        Vec3 q = extended->GetTransform().GetLocalPosition();
        extended->GetTransform().SetLocalPosition({q.x, resultFlagY - cameraY, q.z});
    }
}

void PlayState::AnimateExtendedResultFlag() {
    SpriteRenderer* extended = resultFlagExtended.Get();
    if (!extended) return;
    // A quick second landing would otherwise leave the earlier fade-out running against the new
    // fade-in. One full flash takes 1.1 s.
    Tweens().Kill(*extended);
    TweenAlpha(*extended, 0.6f, 0.3f).SetEase(Ease::Linear);
    TweenAlpha(*extended, 0, 0.8f).SetDelay(0.3f).SetEase(Ease::Linear);
}

// Setting waitNextState first makes a repeated call return at once, so one mistake can't remove
// two objects. The same state stops OnShapeSleep, DoNextStep and SpawnBonusBalk until a
// resurrection sets waitInput again.
void PlayState::Lose(bool needDestroyLastFigure) {
    if (state == GamePlayState::waitNextState) return;
    state = GamePlayState::waitNextState;
    if (!allObjects.empty()) {
        SceneObject* last = allObjects.back().Get();
        if (needDestroyLastFigure) {
            if (last) GetScene().Destroy(last);
            if (WKSoundManager* sound = WKSoundManager::GetInstance()) sound->PlaySound(Sounds::FALLING, 0.2f);
        } else if (last) {
            // It fell into the water: it stays in the scene as scenery.
            if (auto* water = last->GetComponentInChildren<WaterPhysicsController>(true)) GetScene().Destroy(water);
            if (auto* shape = last->GetComponent<ShapeController>()) GetScene().Destroy(shape);
        }
        // The lost shape must leave the list in both cases, or CalcTopPoint and CalcBottomPoint
        // would measure it as part of the tower.
        allObjects.pop_back();
    }
    // shapesCount counts landings, so zero means nothing has come to rest yet. Such a mistake
    // costs nothing and doesn't use up the second chance.
    if (shapesCount == 0) {
        ResurrectAfterFirstMistake();
        return;
    }
    Engine::Current().Haptics().Request(HapticKind::Failure);
    if (CanResurrect()) {
        // The second-chance screen offers a rewarded video; its answers come back here.
        // Without that screen (it logs why) the run ends as if no video were ready.
        WKStateManager* manager = WKStateManager::GetInstance();
        if (manager && manager->PushState(States::CONTINUE_FOR_ADS_STATE)) return;
    }
    ShowLoseAnimationAndFailEffect();
}

// One second chance per run, and only after at least three landings. A challenge can refuse it as
// well, and a rewarded video must be ready at this moment.
bool PlayState::CanResurrect() const {
    if (challenge && !challenge->CanResurrect()) return false;
    if (shapesCount < 3 || wasResurrection) return false;
    AdsManager* ads = AdsManager::GetInstance();
    return ads && ads->CanShowRewardedVideoAds();
}

namespace {
void FadeIn(SpriteRenderer* sprite) {
    if (sprite) TweenAlpha(*sprite, 1, 0.25f).SetEase(Ease::Linear);
}
}  // namespace

void PlayState::Resurrect() {
    wasResurrection = true;
    FadeIn(nextFigureFrame.Get());
    FadeIn(nextShapeSprite.Get());
    if (challenge) {
        // DoNextStep hands out nothing while the challenge reports itself failed, so the failure
        // has to be cleared for the turns to go on.
        challenge->Unfail();
        challenge->Resurrect();
        state = GamePlayState::waitInput;
        MoveShapeFromNextToHand(true);
    } else {
        // Must be set before SpawnBonusBalk, which returns without spawning in waitNextState. A
        // challenge gets a shape in hand instead, since an unforced balk is refused there.
        state = GamePlayState::waitInput;
        SpawnBonusBalk(false);
    }
}

void PlayState::ResurrectAfterFirstMistake() {
    FadeIn(nextFigureFrame.Get());
    FadeIn(nextShapeSprite.Get());
    MoveShapeFromNextToHand(true);
    shapesCount = 0;
    state = GamePlayState::waitInput;
}

// A challenge goes straight to a two-second wait. A normal run first plants the flag, and the
// later steps are chained from SpawnFlag.
void PlayState::ShowLoseAnimationAndFailEffect() {
    if (!challenge) {
        SpawnFlag();
        return;
    }
    ShowChallengeFailedEffect();
    WaitForLose(2);
}

void PlayState::SpawnFlag() {
    Vec2 top = CalcTopPoint();
    SceneObject* object = WKUtils::CreateResource("roof_flag");
    // CalcTopPoint answers in layer coordinates, so the flag needs the layer as its parent before
    // its local position is set.
    if (object && layer) object->transform.SetParent(&layer->transform);
    FlagController* flag = object ? object->GetComponent<FlagController>() : nullptr;
    if (flag) {
        if (top.x > 300) flag->Flip();
        if (SpriteRenderer* s = flag->sprite.Get()) {
            s->SetColor({1, 1, 1, 0});
            TweenAlpha(*s, 1, 0.6f).SetDelay(0.2f).SetEase(Ease::Linear);
        }
        object->transform.SetLocalPosition({top.x, top.y + 400, 0.1f});
        // The drop starts 400 units above the top and ends 0.7 s after the call, when the impact
        // is felt. The timer below fires at 1.4 s and is set even if the flag could not be
        // created, so the run still ends.
        Tweens().MoveLocal(object->transform, {top.x, top.y, 0.1f}, 0.6f).SetDelay(0.1f).SetEase(Ease::InBack).OnComplete([] {
            Engine::Current().Haptics().Request(HapticKind::HeavyImpact);
        });
        if (WKBitmapText* text = flag->text.Get()) {
            text->SetText(std::to_string(score));
            text->SetColor({1, 1, 1, 0});
            text->DOFade(1, 0.6f, 0.1f);
        }
    }
    Ref<PlayState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self] {
            if (self) self->ShowLoseAnimation();
        },
        1.4f, 1));
}

void PlayState::ShowLoseAnimation() {
    for (SpriteRenderer* s : {bestScoreCrown.Get(), goalLine.Get(), resultFlag.Get(), nextFigureFrame.Get(), nextShapeSprite.Get()})
        if (s) TweenAlpha(*s, 0, 0.25f).SetEase(Ease::Linear);
    if (TextLabel* label = scoreLabel.Get()) TweenAlpha(*label, 0, 0.25f).SetEase(Ease::Linear);
    if (buttonBoosters) buttonBoosters->RunHideWithAlphaAnim(0);

    Camera* camera = gameCamera.Get();
    if (!camera) {
        WaitForLose(0.1f);
        return;
    }
    Transform& t = camera->GetTransform();
    float cameraY = t.GetLocalPosition().y;
    float a = cameraY / 1500;
    // Camera heights between 375 and 750 are rounded up to half a second: 600 gives 0.4, so 0.5 is
    // used. Outside that band the time is height / 1500, so 3000 takes 2 s.
    loseAnimationTime = a > 0.25f && a < 0.5f ? 0.5f : a;
    float bottom = CalcBottomPoint().y;
    // The extra 300 units leave room above the top for the flag.
    float span = CalcTopY() - bottom + 300;
    Ref<PlayState> self(this);
    auto thenWait = [self] {
        if (self) self->WaitForLose(0.5f);
    };
    const float screen = WKConstants::SCREEN_HEIGHT;
    if (span > screen) {
        // Zoom out until the whole tower fits.
        float k = span / screen * 1.07f;
        TweenOrthographicSize(*camera, k * camera->GetOrthographicSize(), loseAnimationTime).SetDelay(0.6f);
        OnChangeCameraScale();
        // If the bottom would be visible in a zoomed view centred on 0, the view's lower edge is
        // put on the bottom instead. With a screen height of 1000, bottom -400 and k 2, -200 >
        // -500 holds, so the camera goes to -400 + 1000 = 600.
        float targetY = bottom / k > -screen / 2 ? bottom + k * screen / 2 : 0;
        // Only the move carries the callback. The zoom has the same delay and duration, so a
        // second callback would start the final wait twice.
        Tweens().MoveLocalY(t, targetY, loseAnimationTime).SetDelay(0.6f).OnComplete(thenWait);
    } else if (cameraY > 350) {
        Tweens().MoveLocalY(t, 0, loseAnimationTime).SetDelay(0.6f).OnComplete(thenWait);
    } else {
        WaitForLose(0.1f);
    }
}

void PlayState::OnChangeCameraScale() {
    // The shark hides when the camera zooms out (it comes with the scene upgrades).
}

void PlayState::WaitForLose(float t) {
    Ref<PlayState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self] {
            if (self) self->OnLoseTimerTick();
        },
        t, 1));
}

void PlayState::OnLoseTimerTick() { GoNextGameState(); }

void PlayState::GoNextGameState() {
    WKStateManager* manager = WKStateManager::GetInstance();
    if (!manager) return;
    if (challenge) {
        // The challenge list takes over here once it exists; until then the run starts again.
        manager->ChangeState(States::PLAY_STATE);
    } else {
        // The lose screen will show the result; until it exists the game is recorded
        // here, where that screen records it, and a fresh run begins.
        GameData::GetInstance().OnEndGame(score);
        manager->ChangeState(States::PLAY_STATE);
    }
    // After ChangeState, this is only compared as an address and no member is read, which keeps
    // the code valid even if the old state is gone. RunGame is called only on a different
    // instance.
    if (PlayState* next = PlayState::GetInstance(); next && next != this) next->RunGame();
    // Where the lose screen and the challenge result will announce new characters.
    GameData::GetInstance().CheckNewCharacterUnlocked();
}

}  // namespace stackora
