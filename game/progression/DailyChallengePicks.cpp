#include "game/progression/DailyChallengePicks.h"

#include "engine/core/Random.h"

namespace stackora {

std::vector<int32_t> PickDailyChallenges() {
    std::vector<int32_t> picks;
    for (int size : DAILY_TABLE_SIZES) picks.push_back(Random::Global().Range(0, size - 1));
    return picks;
}

}  // namespace stackora
