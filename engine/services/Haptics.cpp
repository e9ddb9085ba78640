/*
 * Names the haptic kinds for the log and records each request made while active.
 */
#include "engine/services/Haptics.h"

#include <string>

#include "engine/core/Log.h"

namespace stackora {

std::string_view HapticKindName(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection: return "selection";
        case HapticKind::Success: return "success";
        case HapticKind::Failure: return "failure";
        case HapticKind::MediumImpact: return "medium impact";
        case HapticKind::HeavyImpact: return "heavy impact";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

void DesktopHaptics::Request(HapticKind kind) {
    // A request made while inactive is dropped, not held back, so switching haptics on later
    // doesn't replay it.
    if (!active_) return;
    delivered_.push_back(kind);
    Log::Debug("haptic: " + std::string(HapticKindName(kind)));
}

}  // namespace stackora
