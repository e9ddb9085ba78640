#include "game/menus/MainMenuToStarsShopTransitionState.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/frame/ShadeOutState.h"
#include "game/frame/States.h"
#include "game/frame/WKStateManager.h"
#include "game/menus/CoinsShopState.h"
#include "game/menus/MainMenuTransitions.h"
#include "game/progression/SelectCharacterState.h"

namespace stackora {

STACKORA_COMPONENT(MainMenuToStarsShopTransitionState, ShadeInTransitionState, FIELD(fromShop), FIELD(fromBoosters));

namespace {
// The hooks are defined (through the headers above) before this in this file, so they
// are initialised before they are filled here.
[[maybe_unused]] const bool menuHooked = [] {
    MainMenuTransitions::toStarsShop = [] {
        if (WKStateManager* manager = WKStateManager::GetInstance())
            manager->PushState<MainMenuToStarsShopTransitionState>();
    };
    // From the character selection the shop's back returns there.
    SelectCharacterState::openStarsShop = [] {
        if (WKStateManager* manager = WKStateManager::GetInstance())
            manager->PushState<MainMenuToStarsShopTransitionState>()->FromShop();
    };
    return true;
}();
}  // namespace

void MainMenuToStarsShopTransitionState::OnEndShow() {
    WKStateManager* manager = WKStateManager::GetInstance();
    if (!manager) return;
    // The flags go to the shop before the change takes this state away.
    bool toCharacters = fromShop, toBoosters = fromBoosters;
    auto* shop = dynamic_cast<CoinsShopState*>(manager->ChangeState(States::COINS_SHOP_STATE));
    if (shop && toCharacters) shop->FromShop();
    if (shop && toBoosters) shop->FromBoosters();
    manager->PushState<ShadeOutState>();
}

}  // namespace stackora
