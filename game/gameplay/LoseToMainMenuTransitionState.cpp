/*
 * Registers the transition as a component; its behaviour is inline in the header.
 */
#include "game/gameplay/LoseToMainMenuTransitionState.h"

#include "engine/resources/ComponentRegistry.h"

namespace stackora {

STACKORA_COMPONENT(LoseToMainMenuTransitionState, ShadeInTransitionState);

}  // namespace stackora
