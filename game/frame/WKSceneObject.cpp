/*
 * Destroys the whole scene object when its updatable dies, unless its destruction has already
 * begun.
 */
#include "game/frame/WKSceneObject.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace stackora {

STACKORA_COMPONENT(WKSceneObject, Component);

void WKSceneObject::OnDead() {
    if (!Object().IsBeingDestroyed()) GetScene().Destroy(&Object());
}

}  // namespace stackora
