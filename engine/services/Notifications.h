#pragma once
// Local notifications: a message the device shows at a given time, even while the
// game is closed.

#include <chrono>
#include <string>

namespace stackora {

class INotifications {
public:
    virtual ~INotifications() = default;
    virtual void Schedule(const std::string& message, std::chrono::system_clock::time_point fireAt) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace stackora
