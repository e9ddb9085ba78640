#pragma once
// Where every challenge run ends: 3 s after the challenge was completed or failed, or
// at the end of a lost run. It logs how the run ended and fades back to the challenge
// list (BackToChallengesTransitionState), with what comes next on top: the next
// challenge, the same one again, or the daily reward.

#include "game/progression/ChallengeBase.h"

namespace stackora {

// `allCompleted`: this completion finished the third daily challenge.
void BackToChallenges(bool completed, int number, bool daily, bool allCompleted, ChallengeType type);

}  // namespace stackora
