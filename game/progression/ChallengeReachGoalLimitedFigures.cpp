/*
 * Counts shapes coming to rest against an allowance and leaves other actions to the base
 * challenge.
 */
#include "game/progression/ChallengeReachGoalLimitedFigures.h"

#include "game/text_sound/Strings.h"

namespace stackora {

ChallengeReachGoalLimitedFigures::ChallengeReachGoalLimitedFigures(float goal, int limit)
    : ChallengeReachGoal(goal, {{Strings::CHALLENGE_CONDITION_FIGURES_LIMITED, limit}}), limit(limit) {}

ChallengeResult ChallengeReachGoalLimitedFigures::ReportAction(ChallengeAction action, int data) {
    // With a limit of 5, the fifth shape leaves 0; the sixth gives -1 and fails.
    if (action == ChallengeAction::shapeSleep) return --limit < 0 ? ChallengeResult::failed : ChallengeResult::none;
    return ChallengeReachGoal::ReportAction(action, data);
}

}  // namespace stackora
