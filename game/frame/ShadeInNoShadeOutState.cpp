/*
 * Fades a full-screen shade in and then changes to the state named by nextStateResourceName. Init
 * starts the fade, or a timer of the same length when there is no shade, and both end in
 * OnEndShow. The name is read only there, so it can still be set after the state has been pushed.
 */
#include "game/frame/ShadeInNoShadeOutState.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/TransitionShade.h"
#include "game/frame/WKConstants.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"

namespace stackora {

STACKORA_COMPONENT(ShadeInNoShadeOutState, WKGameState, FIELD(nextStateResourceName));

void ShadeInNoShadeOutState::Init() {
    Ref<ShadeInNoShadeOutState> self(this);
    // The callback runs later, so it checks through the Ref that this state still exists.
    auto end = [self] {
        if (self) self->OnEndShow();
    };
    if (SpriteRenderer* shade = CreateTransitionShade(*this, 0))
        TweenAlpha(*shade, 1, WKConstants::TRANSITION_TIME).OnComplete(end);
    else
        AddUpdatable(std::make_shared<WKTimer>(end, WKConstants::TRANSITION_TIME, 1));  // no picture, same timing
}

void ShadeInNoShadeOutState::OnEndShow() {
    WKStateManager* manager = WKStateManager::GetInstance();
    if (!manager) return;
    if (nextStateResourceName.empty()) {
        Log::Error("ShadeInNoShadeOutState has no next state; staying on the current screen");
        manager->PopState();
        return;
    }
    manager->ChangeState(nextStateResourceName);
}

}  // namespace stackora
