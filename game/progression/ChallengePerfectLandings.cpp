/*
 * Counts perfect landings during a run and judges the count when the goal height is reached. The
 * rocking variant reuses the counting and adds a description line and a play state setting.
 */
#include "game/progression/ChallengePerfectLandings.h"

#include "game/gameplay/PlayState.h"
#include "game/text_sound/Strings.h"

namespace stackora {

ChallengePerfectLandings::ChallengePerfectLandings(int goal, float height)
    : ChallengePerfectLandings(goal, height, {{Strings::CHALLENGE_CONDITION_PERFECT_LANDINGS, goal}}) {}

// Lets a subclass supply its full set of condition lines, as the text is composed once, here.
ChallengePerfectLandings::ChallengePerfectLandings(int goal, float height,
                                                   std::initializer_list<ChallengeCondition> conditions)
    : goal(goal), height(height) {
    descriptionText = DescribeChallenge(height, conditions);
}

// The count is judged only on goalReached, so a perfect landing has to be reported before it to
// matter. With a goal of 5, a count of 4 fails and 5 completes.
ChallengeResult ChallengePerfectLandings::ReportAction(ChallengeAction action, int) {
    if (action == ChallengeAction::perfectLanding) ++value;
    if (action != ChallengeAction::goalReached) return ChallengeResult::none;
    return value < goal ? ChallengeResult::failed : ChallengeResult::completed;
}

std::string ChallengePerfectLandings::GetProgressString() { return std::to_string(value) + "/" + std::to_string(goal); }

void ChallengePerfectLandings::OnRun(PlayState& playState) { playState.SetGoalHeight(height); }

ChallengePerfectLandingsRock::ChallengePerfectLandingsRock(int goal, float height)
    : ChallengePerfectLandings(goal, height,
                               {{Strings::CHALLENGE_CONDITION_PERFECT_LANDINGS, goal}, {Strings::CHALLENGE_CONDITION_ROCK}}) {}

void ChallengePerfectLandingsRock::OnRun(PlayState& playState) {
    // The base call sets the goal height; without it the run would only get the rocking.
    ChallengePerfectLandings::OnRun(playState);
    playState.Rock(ROCK_VALUE);
}

}  // namespace stackora
