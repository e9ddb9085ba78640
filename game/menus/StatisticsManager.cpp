/*
 * Both Report overloads go through Send, which packs the name and an optional value into one
 * design event for the current engine's analytics service.
 */
#include "game/menus/StatisticsManager.h"

#include <optional>

#include "engine/app/Engine.h"
#include "engine/services/Services.h"

namespace stackora {

namespace {
// An empty value marks an event without a number, which is different from reporting 0.
void Send(const std::string& name, std::optional<double> value) {
    if (Engine::HasCurrent()) Engine::Current().GetServices().analytics->SendDesignEvent({name, value});
}
}  // namespace

StatisticsManager& StatisticsManager::GetInstance() {
    static StatisticsManager instance;
    if (!g_instance) g_instance = &instance;
    return *g_instance;
}

void StatisticsManager::Report(const std::string& event_name, int value) { Send(event_name, value); }
void StatisticsManager::Report(const std::string& event_name) { Send(event_name, std::nullopt); }

}  // namespace stackora
