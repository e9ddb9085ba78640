#include "game/progression/MainMenuToCharactersTransitionState.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/frame/ShadeOutState.h"
#include "game/frame/States.h"
#include "game/frame/WKStateManager.h"
#include "game/menus/MainMenuTransitions.h"

namespace stackora {

STACKORA_COMPONENT(MainMenuToCharactersTransitionState, ShadeInTransitionState);

namespace {
// The menu's characters button leads here. The hook is defined (through the header
// above) before this in this file, so it is initialised before it is filled here.
[[maybe_unused]] const bool charactersHooked = [] {
    MainMenuTransitions::toCharacters = [] {
        if (WKStateManager* manager = WKStateManager::GetInstance())
            manager->PushState<MainMenuToCharactersTransitionState>();
    };
    return true;
}();
}  // namespace

void MainMenuToCharactersTransitionState::OnEndShow() {
    WKStateManager* manager = WKStateManager::GetInstance();
    if (!manager) return;
    manager->ChangeState(States::SELECT_CHARACTER_STATE);
    manager->PushState<ShadeOutState>();
}

}  // namespace stackora
