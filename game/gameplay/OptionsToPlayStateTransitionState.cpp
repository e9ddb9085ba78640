/*
 * Once the shade is fully in, changes to a new play state and pushes a fade-out over it, whose
 * callback starts the run. The play state is looked up only when that callback runs.
 */
#include "game/gameplay/OptionsToPlayStateTransitionState.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/frame/ShadeOutState.h"
#include "game/frame/States.h"
#include "game/frame/WKStateManager.h"
#include "game/gameplay/PlayState.h"

namespace stackora {

STACKORA_COMPONENT(OptionsToPlayStateTransitionState, ShadeInTransitionState);

void OptionsToPlayStateTransitionState::OnEndShow() {
    WKStateManager* manager = WKStateManager::GetInstance();
    if (!manager) return;
    manager->ChangeState(States::PLAY_STATE);
    manager->PushState<ShadeOutState>()->SetCallback([] {
        if (PlayState* play = PlayState::GetInstance()) play->RunGame();
    });
}

}  // namespace stackora
