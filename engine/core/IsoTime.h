#pragma once
// Instants as ISO 8601 text in UTC, to the millisecond: "2025-03-01T09:30:05.250Z".
// Computed with the standard calendar, so it reads the same on every platform.

#include <chrono>
#include <string>

namespace stackora {

std::string IsoUtcText(std::chrono::system_clock::time_point instant);

}  // namespace stackora
