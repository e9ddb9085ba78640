#pragma once
// Reusable copies of prefabs: Spawn hands out an idle copy (or makes one), Despawn
// puts it back to wait, inactive, under the pool's own object.

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace stackora {

class SceneObject;

// Components of pooled objects that want to hear when they come and go.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
};

class ObjectPool : public Component {
public:
    ObjectPool() = default;
    // Two pools would hand out the same objects.
    ObjectPool(const ObjectPool&) = delete;

    // An active copy of "prefabs/NAME"; null (with a log line) when the prefab can't be made.
    SceneObject* Spawn(const std::string& name);
    void Despawn(SceneObject* object);
    void DespawnAll();
    int SpawnedCount() const;
    int IdleCount() const;

private:
    struct Pooled {
        std::string name;
        Ref<SceneObject> object;
    };
    std::vector<Pooled> spawned_;
    std::map<std::string, std::vector<Ref<SceneObject>>> idle_;
};

}  // namespace stackora
