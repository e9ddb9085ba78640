#pragma once
// The game's one object pool: the component on the start-up scene's "GlobalPool".

#include <string>

#include "engine/resources/ObjectPool.h"
#include "engine/scene/Ref.h"

namespace stackora {

class Transform;

class Pool {
public:
    static void Init();
    // The transform of an active copy of that template, or null.
    static Transform* Spawn(const std::string& name);
    // Stops the object's tweens, then puts it back.
    static void Despawn(Transform* xform);
    static void DespawnAll();
    static Transform* GetPoolTransform();

private:
    static inline Ref<ObjectPool> globalPool;
};

}  // namespace stackora
