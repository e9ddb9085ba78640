#pragma once
// The events that advance the character unlock conditions.

#include <cstdint>

namespace stackora {

enum class CharacterChallengeAction : int32_t {
    completeAllDailyChallenges = 0,
    completeChallenge = 1,
    perfectLand = 2,
    nonPerfectLand = 3,
    startRound = 4,
    endGameInEndlessMode = 5,
    playChallenge = 6,
    height = 7,
    buyUpgrade = 8,
};

}  // namespace stackora
