#pragma once
// The three daily challenges: one index into each daily table.

#include <cstdint>
#include <iterator>
#include <vector>

#include "game/progression/ChallengeTables.h"

namespace stackora {

// Entries of the three daily tables of the challenge catalogue.
constexpr int DAILY_TABLE_SIZES[3] = {static_cast<int>(std::size(challenge_tables::DAILY_CHALLENGES_1)),
                                      static_cast<int>(std::size(challenge_tables::DAILY_CHALLENGES_2)),
                                      static_cast<int>(std::size(challenge_tables::DAILY_CHALLENGES_3))};
// The number of normal challenges of the catalogue.
constexpr int NORMAL_CHALLENGE_COUNT = static_cast<int>(std::size(challenge_tables::NORMAL_CHALLENGES));

// A uniformly random index into each table.
std::vector<int32_t> PickDailyChallenges();
// Draws afresh every pick that is not an index of its table (an older or damaged
// save), saying so in one log line; the other picks stay.
void ReplaceUnknownDailyChallenges(std::vector<int32_t>& picks);

}  // namespace stackora
