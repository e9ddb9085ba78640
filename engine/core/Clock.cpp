/*
 * Serves the current time from one process-wide optional: while it holds a value, that value
 * replaces the system clock.
 */
#include "engine/core/Clock.h"

namespace stackora {

namespace {
std::optional<Clock::TimePoint> g_fixed;
}

Clock::TimePoint Clock::Now() { return g_fixed ? *g_fixed : std::chrono::system_clock::now(); }
void Clock::SetFixed(std::optional<TimePoint> fixed) { g_fixed = fixed; }
void Clock::Advance(std::chrono::system_clock::duration by) {
    if (g_fixed) *g_fixed += by;
}

}  // namespace stackora
