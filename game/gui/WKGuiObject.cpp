/*
 * Registers the touchable base as a component, with inputEnabled as its field.
 */
#include "game/gui/WKGuiObject.h"

#include "engine/resources/ComponentRegistry.h"

namespace stackora {

STACKORA_COMPONENT(WKGuiObject, WKSceneObject, FIELD(inputEnabled));

}  // namespace stackora
