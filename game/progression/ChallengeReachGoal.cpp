/*
 * Implements the challenges won simply by reaching a height, each variant adding its own twist to
 * the play state. The base class composes the description, reports completion and starts the run;
 * a variant passes its condition lines up through the constructor and overrides SwitchOnModifiers.
 * OnRun calls that hook, so variants need no OnRun of their own.
 */
#include "game/progression/ChallengeReachGoal.h"

#include "game/gameplay/PlayState.h"
#include "game/text_sound/Strings.h"

namespace stackora {

// The conditions are turned into text at once and not kept, which matters because an initializer
// list's contents last only as long as the constructor call that made them.
ChallengeReachGoal::ChallengeReachGoal(float goal, std::initializer_list<ChallengeCondition> conditions)
    : goalHeight(goal) {
    descriptionText = DescribeChallenge(goal, conditions);
}

// Nothing here returns failed: other actions, outOfShapes included, give none, so a subclass with
// a way to lose has to override this.
ChallengeResult ChallengeReachGoal::ReportAction(ChallengeAction action, int) {
    return action == ChallengeAction::goalReached ? ChallengeResult::completed : ChallengeResult::none;
}

// The goal height is set before the hook runs, so a modifier finds it in place.
void ChallengeReachGoal::OnRun(PlayState& playState) {
    playState.SetGoalHeight(goalHeight);
    SwitchOnModifiers(playState);
}

// The condition line and the modifier call are separate statements of one rule: change one without
// the other and the dialog promises something the run doesn't do. The same holds for the variants
// below.
ChallengeReachGoalBig::ChallengeReachGoalBig(float goal)
    : ChallengeReachGoal(goal, {{Strings::CHALLENGE_CONDITION_BIG}}) {}
void ChallengeReachGoalBig::SwitchOnModifiers(PlayState& playState) { playState.SetBigShapesMode(); }

ChallengeReachGoalSmall::ChallengeReachGoalSmall(float goal)
    : ChallengeReachGoal(goal, {{Strings::CHALLENGE_CONDITION_SMALL}}) {}
void ChallengeReachGoalSmall::SwitchOnModifiers(PlayState& playState) { playState.SetSmallShapesMode(); }

ChallengeReachGoalHighGravity::ChallengeReachGoalHighGravity(float goal)
    : ChallengeReachGoal(goal, {{Strings::CHALLENGE_CONDITION_HIGH_GRAVITY}}) {}
void ChallengeReachGoalHighGravity::SwitchOnModifiers(PlayState& playState) { playState.SetHighGravity(); }

ChallengeReachGoalLowGravity::ChallengeReachGoalLowGravity(float goal)
    : ChallengeReachGoal(goal, {{Strings::CHALLENGE_CONDITION_LOW_GRAVITY}}) {}
void ChallengeReachGoalLowGravity::SwitchOnModifiers(PlayState& playState) { playState.SetLowGravity(); }

// ChallengeReachGoalRockRebound shows this string too, so it has to read well both alone and after
// the rocking line.
ChallengeReachGoalRebound::ChallengeReachGoalRebound(float goal)
    : ChallengeReachGoal(goal, {{Strings::CHALLENGE_CONDITION_REBOUND}}) {}
void ChallengeReachGoalRebound::SwitchOnModifiers(PlayState& playState) { playState.SetRebound(); }

ChallengeReachGoalSuperRebound::ChallengeReachGoalSuperRebound(float goal)
    : ChallengeReachGoal(goal, {{Strings::CHALLENGE_CONDITION_SUPER_REBOUND}}) {}
void ChallengeReachGoalSuperRebound::SwitchOnModifiers(PlayState& playState) { playState.SetSuperRebound(); }

ChallengeReachGoalSlick::ChallengeReachGoalSlick(float goal)
    : ChallengeReachGoal(goal, {{Strings::CHALLENGE_CONDITION_SLICK}}) {}
void ChallengeReachGoalSlick::SwitchOnModifiers(PlayState& playState) { playState.SetSlick(); }

ChallengeReachGoalWind::ChallengeReachGoalWind(float goal)
    : ChallengeReachGoal(goal, {{Strings::CHALLENGE_CONDITION_WIND}}) {}
void ChallengeReachGoalWind::SwitchOnModifiers(PlayState& playState) { playState.SetWindMode(); }

ChallengeReachGoalNoTimeToAim::ChallengeReachGoalNoTimeToAim(float goal)
    : ChallengeReachGoal(goal, {{Strings::CHALLENGE_CONDITION_NO_TIME_TO_AIM}}) {}
void ChallengeReachGoalNoTimeToAim::SwitchOnModifiers(PlayState& playState) { playState.NoTimeToAim(); }

ChallengeReachGoalRotate::ChallengeReachGoalRotate(float goal)
    : ChallengeReachGoal(goal, {{Strings::CHALLENGE_CONDITION_ROTATION}}) {}
void ChallengeReachGoalRotate::SwitchOnModifiers(PlayState& playState) { playState.SetRotatingFigures(); }

// Uses a different play state mode from ChallengeReachGoalRotate, not a setting of the same one.
ChallengeReachGoalRandomRotation::ChallengeReachGoalRandomRotation(float goal)
    : ChallengeReachGoal(goal, {{Strings::CHALLENGE_CONDITION_RANDOM_ROTATION}}) {}
void ChallengeReachGoalRandomRotation::SwitchOnModifiers(PlayState& playState) {
    playState.SetRandomRotationMode();
}

ChallengeReachGoalRock::ChallengeReachGoalRock(float goal, float rockValue)
    : ChallengeReachGoalRock(goal, rockValue, {{Strings::CHALLENGE_CONDITION_ROCK}}) {}
// Takes the complete list of lines, so a subclass that adds a modifier must repeat the rocking
// line itself.
ChallengeReachGoalRock::ChallengeReachGoalRock(float goal, float rockValue,
                                               std::initializer_list<ChallengeCondition> conditions)
    : ChallengeReachGoal(goal, conditions), rockValue(rockValue) {}
// The amount comes from the instance, so two rocking challenges can differ in strength; the
// perfect landings variant uses a fixed constant instead.
void ChallengeReachGoalRock::SwitchOnModifiers(PlayState& playState) { playState.Rock(rockValue); }

ChallengeReachGoalRockRebound::ChallengeReachGoalRockRebound(float goal, float rockValue)
    : ChallengeReachGoalRock(goal, rockValue,
                             {{Strings::CHALLENGE_CONDITION_ROCK}, {Strings::CHALLENGE_CONDITION_REBOUND}}) {}
void ChallengeReachGoalRockRebound::SwitchOnModifiers(PlayState& playState) {
    // Overriding replaces the base's hook, so the rocking has to be switched on explicitly before
    // the rebound is added.
    ChallengeReachGoalRock::SwitchOnModifiers(playState);
    playState.SetRebound();
}

}  // namespace stackora
