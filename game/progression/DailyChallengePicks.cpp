/*
 * Chooses one random index for each daily table, and mends a list read from a save by redrawing
 * just the entries that fall outside their table.
 */
#include "game/progression/DailyChallengePicks.h"

#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace stackora {

std::vector<int32_t> PickDailyChallenges() {
    std::vector<int32_t> picks;
    for (int size : DAILY_TABLE_SIZES) picks.push_back(Random::Global().Range(0, size - 1));
    return picks;
}

void ReplaceUnknownDailyChallenges(std::vector<int32_t>& picks) {
    std::string replaced;
    // Stops at the shorter of the two lengths, so a list of five has its last two entries left
    // alone and an empty one is accepted.
    for (size_t slot = 0; slot < picks.size() && slot < std::size(DAILY_TABLE_SIZES); ++slot) {
        int size = DAILY_TABLE_SIZES[slot];
        if (picks[slot] >= 0 && picks[slot] < size) continue;
        replaced += (replaced.empty() ? "" : ", ") + std::to_string(picks[slot]) + " in slot " + std::to_string(slot);
        picks[slot] = Random::Global().Range(0, size - 1);
    }
    if (!replaced.empty()) Log::Warning("saved daily challenges not in their tables (" + replaced + "); drawn afresh");
}

}  // namespace stackora
