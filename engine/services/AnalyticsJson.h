#pragma once
// An analytics event as one JSON object: its kind, name, fields and time (ISO, UTC).
// The desktop writes these as lines; tests compare them.

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/services/Analytics.h"

namespace stackora {

nlohmann::ordered_json ToJson(const DesignEvent& event, std::chrono::system_clock::time_point at);
nlohmann::ordered_json ToJson(const ProgressionEvent& event, std::chrono::system_clock::time_point at);

}  // namespace stackora
