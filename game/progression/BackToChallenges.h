#pragma once
// Where every challenge run ends: 3 s after the challenge was completed or failed, or
// at the end of a lost run. The challenge list's transition takes the player back to
// the list from here, with what comes next on top (the next challenge, the same one
// again, the daily reward, a new character); until that screen exists, the finished run
// stays on screen, one line says how it ended and new characters are announced over it.

#include "game/progression/ChallengeBase.h"

namespace stackora {

// `allCompleted`: this completion finished the third daily challenge.
void BackToChallenges(bool completed, int number, bool daily, bool allCompleted, ChallengeType type);

}  // namespace stackora
