#include "game/gameplay/WaterPhysicsController.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/gameplay/PlayState.h"

namespace stackora {

STACKORA_COMPONENT(WaterPhysicsController, Component);

void WaterPhysicsController::OnTriggerEnter(Collider2D& other) {
    // Debris pieces are triggers themselves: they sink without ending the run.
    if (other.IsTrigger()) return;
    // The body's object is the one that fell in (a collider may sit on a child).
    Rigidbody2D* body = other.AttachedRigidbody();
    SceneObject* object = body ? &body->Object() : &other.Object();
    if (std::any_of(handledObjects.begin(), handledObjects.end(), [&](const Ref<SceneObject>& r) { return r.Get() == object; }))
        return;
    handledObjects.push_back(Ref<SceneObject>(object));
    if (PlayState* play = PlayState::GetInstance()) play->CreateWaterSplash(*object);
}

}  // namespace stackora
