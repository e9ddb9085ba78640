#include "game/menus/TutorialAnimationState.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/frame/WKStateManager.h"

namespace stackora {

STACKORA_COMPONENT(TutorialAnimationState, WKGameState);

void TutorialAnimationState::BeforeFirstUpdate() {
    WKStateManager* manager = WKStateManager::GetInstance();
    if (manager && manager->GetTopState() == this) manager->PopState();
}

}  // namespace stackora
