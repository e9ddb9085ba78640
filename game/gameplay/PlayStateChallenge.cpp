// PlayState: challenge runs. Starting one, the rule modifiers a challenge switches
// on, the rules that act every frame (rocking, turning, no time to aim), the reports
// to the challenge and the completed and failed endings.

#include <cmath>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKTimer.h"
#include "game/frame/WKUtils.h"
#include "game/gameplay/PlayState.h"
#include "game/gameplay/ShapeController.h"
#include "game/menus/GameAnalytics.h"
#include "game/progression/BackToChallenges.h"
#include "game/progression/Challenges.h"
#include "game/progression/GameData.h"

namespace stackora {

namespace {
constexpr int WIND_PARTICLES = 20;
constexpr Vec2 WIND_FORCE{300, 0};  // added to gravity: every body drifts to the right
// ApplyChallengeGravity multiplies the current gravity by these, so they are ratios and not
// accelerations.
constexpr float LOW_GRAVITY_FACTOR = 0.5f, HIGH_GRAVITY_FACTOR = 3;
// The pause is counted from the start of a turn, so a shape rests 1.6 - 0.3 = 1.3 s between two
// turns.
constexpr float TURN_DEGREES = 90, TURN_TIME = 0.3f, TIME_BETWEEN_TURNS = 1.6f;
// One swing out to both sides and back takes 2π / 4, about 1.57 s.
constexpr float ROCK_SPEED = 4;       // radians of the swing per second of the drag
constexpr float TIME_TO_AIM = 0.85f;  // then the shape drops by itself
constexpr float COMPLETED_MESSAGE_DELAY = 0.7f, BACK_TO_LIST_DELAY = 3;
}  // namespace

// A daily challenge comes from the game data, the others from the catalogue list that `type`
// selects. The type is stored in every case, as the ending passes it on.
void PlayState::RunChallenge(int challengeNumber, bool daily, ChallengeType type) {
    challengeType = type;
    if (daily) {
        challenge = GameData::GetInstance().GetDaylyChallenge(challengeNumber);
    } else {
        // The catalogue goes away at the end of this block; the shared pointer copied into
        // `challenge` keeps the chosen entry alive.
        Challenges catalogue;
        const Challenges::List& list = type == ChallengeType::special ? catalogue.special : catalogue.all;
        // A number outside the list, such as -1 or the list's size, assigns nothing and is caught
        // by the null test below.
        if (challengeNumber >= 0 && challengeNumber < static_cast<int>(list.size())) challenge = list[challengeNumber];
    }
    if (!challenge) {
        Log::Error("no challenge " + std::to_string(challengeNumber) + " to run; this is an endless run");
        return;
    }
    isDailyChallenge = daily;
    GameData::GetInstance().OnPlayChallenge();
    challenge->SetNumber(challengeNumber, daily);
    GameAnalytics::ChallengeStarted(challengeNumber);
    // Comes last, because OnRun calls back into this play state and the challenge must already
    // know its number.
    challenge->OnRun(*this);
}

// These setters only raise flags. The gravity flags count when ApplyChallengeGravity runs, so they
// have to be set before it.
void PlayState::SetRebound() { reboundMode = true; }
void PlayState::SetSuperRebound() { superReboundMode = true; }
void PlayState::SetSlick() { slickMode = true; }
void PlayState::SetLowGravity() { lowGravityMode = true; }
void PlayState::SetHighGravity() { highGravityMode = true; }
void PlayState::SetSmallShapesMode() { smallShapesMode = true; }
void PlayState::SetBigShapesMode() { bigShapesMode = true; }
void PlayState::SetRandomRotationMode() { randomRotationMode = true; }
void PlayState::SetRotatingFigures() { rotatingFigures = true; }
void PlayState::NoTimeToAim() { noTimeToAimToAim = true; }

// `value` is the largest tilt in degrees: 10 swings the shape between -10 and 10.
void PlayState::Rock(float value) {
    rock = true;
    rockValue = value;
}

void PlayState::SetWindMode() {
    // Set before the layer test, so the wind pushes even when there is no layer to hold its
    // particles.
    windMode = true;
    if (!layer) return;
    for (int i = 0; i < WIND_PARTICLES; ++i) WKUtils::CreateResource("wind_particle", layer->transform);
}

// Reads the world's gravity and writes it back, so a second call on the same world would apply the
// factors again: low gravity twice leaves a quarter.
void PlayState::ApplyChallengeGravity() {
    PhysicsWorld& physics = Engine::Current().Physics();
    Vec2 gravity = physics.GetGravity();
    if (lowGravityMode) gravity = gravity * LOW_GRAVITY_FACTOR;
    if (highGravityMode || WKConstants::PERMANENT_HIGH_GRAVITY) gravity = gravity * HIGH_GRAVITY_FACTOR;
    // Added after the scaling, so the wind is equally strong under low and high gravity.
    if (windMode) gravity = gravity + WIND_FORCE;
    physics.SetGravity(gravity);
}

void PlayState::UpdateChallengeRules(float dt) {
    if (rock) RockDraggedShape();
    if (rotatingFigures) TurnShapeInHand(dt);
    // The drop is checked last, so rocking and turning still find the shape in hand in the frame
    // it falls.
    if (noTimeToAimToAim) DropWhenTimeToAimIsUp(dt);
}

void PlayState::RockDraggedShape() {
    ShapeController* shape = currentShape.Get();
    if (!shape) return;
    // liveTime starts at every touch down, so each drag starts unturned.
    shape->GetTransform().SetLocalRotation(rockValue * std::sin(ROCK_SPEED * liveTime));
    // A tilted shape has other left and right edges, so the aim band is measured again.
    OnUpdateInRotateFigure();
}

void PlayState::TurnShapeInHand(float dt) {
    ShapeController* target = currentShape ? currentShape.Get() : spawnedShape.Get();
    // The countdown runs on without a shape; one that arrives after it has expired turns at once.
    timeBeforeRotatingFigure -= dt;
    if (!target || timeBeforeRotatingFigure > 0) return;
    Ref<PlayState> self(this);
    // The turn is relative, so quarter turns add up. It ends well before the next one starts, and
    // the aim band follows on each step.
    Tweens().RotateLocal(target->GetTransform(), TURN_DEGREES, TURN_TIME).SetRelative().OnUpdate([self] {
        if (self) self->OnUpdateInRotateFigure();
    });
    timeBeforeRotatingFigure = TIME_BETWEEN_TURNS;
}

void PlayState::DropWhenTimeToAimIsUp(float dt) {
    aimTime += dt;
    if (aimTime <= TIME_TO_AIM) return;
    // FallFigure drops only a dragged shape, so one still waiting in the hand is first picked up
    // as if touched.
    if (!currentShape) OnMouseDown({0, 0});
    FallFigure();
}

void PlayState::ReportChallengeAction(ChallengeAction action, int data) {
    // A challenge that is already decided takes no more reports, so its ending is not started
    // twice.
    if (!challenge || challenge->IsCompleted() || challenge->IsFailed()) return;
    switch (challenge->ReportAction(action, data)) {
        case ChallengeResult::failed:
            FailChallenge();
            challenge->Fail();
            break;
        case ChallengeResult::completed:
            CompleteChallenge();
            challenge->Complete();
            break;
        case ChallengeResult::none: break;
    }
}

void PlayState::CompleteChallenge() {
    // From here on touches, drops and boosters are refused while the ending plays.
    state = GamePlayState::waitNextState;
    const int number = challenge->GetNumber();
    // Asked now and captured by value, so the answer is at hand when the delayed return to the
    // list needs it.
    bool allCompleted = GameData::GetInstance().CompleteChallenge(number, isDailyChallenge, challengeType);
    GameAnalytics::ChallengeCompleted(number);
    Ref<PlayState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self] {
            if (self) self->ShowChallengeCompletedEffect();
        },
        COMPLETED_MESSAGE_DELAY, 1));
    // Both timers start now, so the return comes 3 - 0.7 = 2.3 s after the message appears.
    AddUpdatable(std::make_shared<WKTimer>(
        [self, allCompleted] {
            if (self) self->OnCompleteChallengeDelayEnded(true, allCompleted);
        },
        BACK_TO_LIST_DELAY, 1));
}

void PlayState::FailChallenge() {
    GameAnalytics::ChallengeFailed(challenge->GetNumber());
    // The failure message shows at once, unlike the completed one, which waits 0.7 s.
    ShowChallengeFailedEffect();
    Ref<PlayState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self] {
            if (self) self->OnCompleteChallengeDelayEnded(false, false);
        },
        BACK_TO_LIST_DELAY, 1));
}

void PlayState::OnCompleteChallengeDelayEnded(bool win, bool allCompleted) {
    if (challenge) BackToChallenges(win, challenge->GetNumber(), challenge->IsDaily(), allCompleted, challengeType);
}

}  // namespace stackora
