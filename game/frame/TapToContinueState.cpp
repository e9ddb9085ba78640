/*
 * Pushes the transition on a tap, then lets the base class handle the same touch.
 */
#include "game/frame/TapToContinueState.h"

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"

namespace stackora {

STACKORA_COMPONENT(TapToContinueState, WKGameState);

bool TapToContinueState::OnMouseDown(Vec2 pos) {
    if (pushPauseToMainMenuTransition) pushPauseToMainMenuTransition();
    else Log::Error("tap to continue: no pause-to-main-menu transition to push; staying here");
    // The base result is returned whether or not a transition was pushed.
    return WKGameState::OnMouseDown(pos);
}

}  // namespace stackora
