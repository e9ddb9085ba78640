/*
 * Turns each event into one line of text, adding optional parts only when they are set, and
 * appends it to events_ in the order of the calls.
 */
#include "engine/services/RecordingAnalytics.h"

#include <cmath>

namespace stackora {

void RecordingAnalytics::SendDesignEvent(const DesignEvent& event) {
    std::string line = "design " + event.name;
    if (event.value) {
        // A whole value is written without decimals, so 42.0 gives "42", while 0.5 gives
        // "0.500000" from std::to_string.
        double whole = std::trunc(*event.value);
        line += " " + (whole == *event.value ? std::to_string(static_cast<long long>(whole))
                                              : std::to_string(*event.value));
    }
    events_.push_back(line);
}

void RecordingAnalytics::SendProgressionEvent(const ProgressionEvent& event) {
    std::string line = std::string("progression ") + ProgressionStatusName(event.status) + " " + event.progression;
    if (event.subProgression) line += " " + *event.subProgression;
    if (event.score) line += " score " + std::to_string(*event.score);
    events_.push_back(line);
}

}  // namespace stackora
