#include "game/gameplay/PauseToMainMeneTransitionState.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/frame/TapToContinueState.h"
#include "game/frame/WKStateManager.h"

namespace stackora {

STACKORA_COMPONENT(PauseToMainMeneTransitionState, ShadeInTransitionState);

namespace {
// The hook is defined (through the header above) before this in this file, so it is
// initialised before it is filled here.
[[maybe_unused]] const bool tapToContinueHooked = [] {
    TapToContinueState::pushPauseToMainMenuTransition = [] {
        if (WKStateManager* manager = WKStateManager::GetInstance())
            manager->PushState<PauseToMainMeneTransitionState>();
    };
    return true;
}();
}  // namespace

}  // namespace stackora
