/*
 * Registers the show and hide animator bases as components, without listing fields.
 */
#include "game/gui/WKGuiTweens.h"

#include "engine/resources/ComponentRegistry.h"

namespace stackora {

STACKORA_COMPONENT(WKShowGuiTweenBase, Component);
STACKORA_COMPONENT(WKHideGuiTweenBase, Component);

}  // namespace stackora
