#include "game/menus/MainMenuToBoostersTransitionState.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/frame/ShadeOutState.h"
#include "game/frame/States.h"
#include "game/frame/WKStateManager.h"
#include "game/menus/MainMenuTransitions.h"

namespace stackora {

STACKORA_COMPONENT(MainMenuToBoostersTransitionState, ShadeInTransitionState);

namespace {
// The hook is defined (through the header above) before this in this file, so it is
// initialised before it is filled here.
[[maybe_unused]] const bool menuHooked = [] {
    MainMenuTransitions::toBoosters = [] {
        if (WKStateManager* manager = WKStateManager::GetInstance())
            manager->PushState<MainMenuToBoostersTransitionState>();
    };
    return true;
}();
}  // namespace

void MainMenuToBoostersTransitionState::OnEndShow() {
    WKStateManager* manager = WKStateManager::GetInstance();
    if (!manager) return;
    manager->ChangeState(States::BOOSTERS_SHOP_STATE);
    manager->PushState<ShadeOutState>();
}

}  // namespace stackora
