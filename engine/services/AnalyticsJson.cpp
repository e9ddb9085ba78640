/*
 * Builds the JSON object for an event, its keys in the order they are added here.
 */
#include "engine/services/AnalyticsJson.h"

#include "engine/core/IsoTime.h"

namespace stackora {

nlohmann::ordered_json ToJson(const DesignEvent& event, std::chrono::system_clock::time_point at) {
    nlohmann::ordered_json j = {{"time", IsoUtcText(at)}, {"kind", "design"}, {"name", event.name}};
    // Tests presence, not the number: a value of 0 is written, while an event without one has no
    // "value" key.
    if (event.value) j["value"] = *event.value;
    return j;
}

nlohmann::ordered_json ToJson(const ProgressionEvent& event, std::chrono::system_clock::time_point at) {
    nlohmann::ordered_json j = {{"time", IsoUtcText(at)},
                        {"kind", "progression"},
                        {"name", event.progression},
                        {"status", ProgressionStatusName(event.status)}};
    if (event.subProgression) j["subProgression"] = *event.subProgression;
    if (event.score) j["score"] = *event.score;
    return j;
}

}  // namespace stackora
