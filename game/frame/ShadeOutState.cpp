/*
 * Fades a full-screen shade out, pops it and then runs the callback, if one is set. The callback
 * is read only at the end, so it can be set after the push.
 */
#include "game/frame/ShadeOutState.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/TransitionShade.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"

namespace stackora {

STACKORA_COMPONENT(ShadeOutState, WKGameState, FIELD(transitionTime));

void ShadeOutState::Init() {
    Ref<ShadeOutState> self(this);
    auto end = [self] {
        if (self) self->OnEndShow();
    };
    // The shade starts opaque, so the new screen does not flash up before the fade begins.
    if (SpriteRenderer* shade = CreateTransitionShade(*this, 1))
        TweenAlpha(*shade, 0, transitionTime).SetEase(Ease::Linear).OnComplete(end);
    else
        AddUpdatable(std::make_shared<WKTimer>(end, transitionTime, 1));  // no picture, same timing
}

void ShadeOutState::OnEndShow() {
    auto action = callback;  // the pop takes this state with it
    // Popping first keeps a screen pushed by the action from being the one that is popped.
    if (WKStateManager* manager = WKStateManager::GetInstance()) manager->PopState();
    if (action) action();
}

}  // namespace stackora
