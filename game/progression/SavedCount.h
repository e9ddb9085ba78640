#pragma once
// The counts of the saved record (games played, boosters, days in a row, coins, ...) are
// never negative and stop at the largest int32 instead of wrapping: a saved count may be
// anything in that range, and one more game must not turn it negative.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace stackora {

inline void AddToCount(int32_t& count, int32_t amount) {
    const int64_t sum = int64_t{count} + amount;
    count = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace stackora
