#pragma once
// Design events for the analytics service, by name (the names are in
// StatisticsEvents.h). Sending has no result; without a running engine it does nothing.

#include <string>

namespace stackora {

class StatisticsManager {
public:
    // Created on first use.
    static StatisticsManager& GetInstance();

    // The value is sent as a floating-point number, as the service takes it.
    void Report(const std::string& event_name, int value);
    void Report(const std::string& event_name);

private:
    static inline StatisticsManager* g_instance = nullptr;
};

}  // namespace stackora
