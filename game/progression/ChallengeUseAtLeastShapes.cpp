/*
 * Counts shapes as they come to rest and settles the challenge when the goal is reached.
 */
#include "game/progression/ChallengeUseAtLeastShapes.h"

#include "game/gameplay/PlayState.h"
#include "game/progression/ChallengeDescription.h"
#include "game/text_sound/Strings.h"

namespace stackora {

ChallengeUseAtLeastShapes::ChallengeUseAtLeastShapes(int figuresCount, float height)
    : figuresCount(figuresCount), height(height) {
    descriptionText = DescribeChallenge(height, {{Strings::CHALLENGE_CONDITION_MIN_FIGURES, figuresCount}});
}

ChallengeResult ChallengeUseAtLeastShapes::ReportAction(ChallengeAction action, int) {
    // Counting alone decides nothing: the next line returns none for this action.
    if (action == ChallengeAction::shapeSleep) ++value;
    if (action != ChallengeAction::goalReached) return ChallengeResult::none;
    // When 10 are needed, reaching the goal with 9 fails and with 10 completes.
    return value < figuresCount ? ChallengeResult::failed : ChallengeResult::completed;
}

std::string ChallengeUseAtLeastShapes::GetProgressString() {
    return std::to_string(value) + "/" + std::to_string(figuresCount);
}

void ChallengeUseAtLeastShapes::OnRun(PlayState& playState) { playState.SetGoalHeight(height); }

}  // namespace stackora
