#pragma once
// The desktop shows no notifications: what is scheduled is logged and kept in a list
// (until cancelled), so tests and support can see it.

#include <vector>

#include "engine/services/Notifications.h"

namespace stackora {

class DesktopNotifications : public INotifications {
public:
    struct Scheduled {
        std::string message;
        std::chrono::system_clock::time_point fireAt;
    };

    void Schedule(const std::string& message, std::chrono::system_clock::time_point fireAt) override;
    void CancelAll() override;

    const std::vector<Scheduled>& Pending() const { return pending_; }

private:
    std::vector<Scheduled> pending_;
};

}  // namespace stackora
