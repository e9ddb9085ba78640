/*
 * Fades a full-screen shade in with fadeEase and then calls the derived class's OnEndShow, with a
 * timer standing in when there is no shade. A shared helper rebuilds the usual stack for
 * transitions that lead to the main menu.
 */
#include "game/frame/ShadeInTransitionState.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/ShadeOutState.h"
#include "game/frame/States.h"
#include "game/frame/TransitionShade.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"

namespace stackora {

STACKORA_COMPONENT(ShadeInTransitionState, WKGameState);

void ShadeInTransitionState::Init() {
    Ref<ShadeInTransitionState> self(this);
    auto end = [self] {
        if (self) self->OnEndShow();
    };
    if (SpriteRenderer* shade = CreateTransitionShade(*this, 0))
        TweenAlpha(*shade, 1, WKConstants::TRANSITION_TIME).SetEase(fadeEase).OnComplete(end);
    else
        AddUpdatable(std::make_shared<WKTimer>(end, WKConstants::TRANSITION_TIME, 1));  // no picture, same timing
}

void ShadeInTransitionState::ShowMainMenuOverNewPlayState() {
    WKStateManager* manager = WKStateManager::GetInstance();
    if (!manager) return;
    // The order builds the stack from the bottom: play state, menu, then the shade that hides both
    // until it fades. ChangeState comes first because it replaces the whole stack, this state
    // included.
    manager->ChangeState(States::PLAY_STATE);
    manager->PushState(States::MAIN_MENU_STATE);
    manager->PushState<ShadeOutState>();
}

}  // namespace stackora
