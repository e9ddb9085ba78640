#pragma once
// Wall-clock time for dates (visits, daily rewards). Tests pin it with SetFixed.

#include <chrono>
#include <optional>

namespace stackora {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint Now();
    static void SetFixed(std::optional<TimePoint> fixed);
    // Moves a fixed clock forward (no effect on the real clock).
    static void Advance(std::chrono::system_clock::duration by);
};

}  // namespace stackora
