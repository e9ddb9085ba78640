/*
 * Keeps scheduled messages in call order; an entry whose time has passed stays in the list until
 * CancelAll.
 */
#include "engine/services/DesktopNotifications.h"

#include "engine/core/IsoTime.h"
#include "engine/core/Log.h"

namespace stackora {

void DesktopNotifications::Schedule(const std::string& message, std::chrono::system_clock::time_point fireAt) {
    pending_.push_back({message, fireAt});
    Log::Info("notification for " + IsoUtcText(fireAt) + ": \"" + message + "\"");
}

void DesktopNotifications::CancelAll() {
    // Logged before the clear, while the count is still known.
    if (!pending_.empty()) Log::Info("notifications: cancelled " + std::to_string(pending_.size()));
    pending_.clear();
}

}  // namespace stackora
