/*
 * Puts static calls in front of the scene's ObjectPool, which Init must find first; without it,
 * calls do nothing or return null.
 */
#include "game/frame/Pool.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

namespace stackora {

void Pool::Init() {
    SceneObject* holder = Engine::Current().GetScene().Find("GlobalPool");
    globalPool = holder ? holder->GetComponent<ObjectPool>() : nullptr;
    if (!globalPool) Log::Error("no object pool: the scene has no \"GlobalPool\" with an ObjectPool");
}

Transform* Pool::Spawn(const std::string& name) {
    if (!globalPool) return nullptr;
    SceneObject* object = globalPool->Spawn(name);
    return object ? &object->transform : nullptr;
}

void Pool::Despawn(Transform* xform) {
    if (!xform || !globalPool) return;
    // Tweens go first: one left running would keep changing the copy after it is back in the pool
    // or spawned again for something else.
    Engine::Current().Tweens().KillAllOn(xform->Object());
    globalPool->Despawn(&xform->Object());
}

void Pool::DespawnAll() {
    if (globalPool) globalPool->DespawnAll();
}

Transform* Pool::GetPoolTransform() { return globalPool ? &globalPool->GetTransform() : nullptr; }

}  // namespace stackora
