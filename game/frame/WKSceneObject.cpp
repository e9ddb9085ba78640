#include "game/frame/WKSceneObject.h"

#include "engine/scene/Scene.h"

namespace stackora {

void WKSceneObject::OnDead() {
    if (!Object().IsBeingDestroyed()) GetScene().Destroy(&Object());
}

}  // namespace stackora
