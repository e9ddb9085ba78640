/*
 * Recycles prefab instances by moving references between two stores: spawned_ for objects handed
 * out, idle_ for those waiting, grouped by prefab name. Spawn takes from idle_ or instantiates;
 * Despawn moves an object back under the name it was spawned with. Both stores hold Refs, so an
 * object destroyed elsewhere leaves a dead entry that is skipped or dropped when met.
 */
#include "engine/resources/ObjectPool.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace stackora {

STACKORA_COMPONENT(ObjectPool, Component);

namespace {
template <class Fn>
void ForEachPoolable(SceneObject& object, Fn&& call) {
    std::vector<Component*> components;
    object.GetComponentsInChildren(components, true);
    for (Component* c : components)
        if (auto* p = dynamic_cast<IPoolable*>(c)) call(*p);
}
}  // namespace

SceneObject* ObjectPool::Spawn(const std::string& name) {
    SceneObject* object = nullptr;
    auto& idle = idle_[name];
    // Entries whose object has been destroyed are popped and passed over, so the loop ends with a
    // live object or an empty list.
    while (!idle.empty() && !object) {
        object = idle.back().Get();
        idle.pop_back();
    }
    if (!object) object = Engine::Current().GetResources().Instantiate("prefabs/" + name, &Object());
    if (!object) return nullptr;
    object->SetActive(true);
    spawned_.push_back({name, Ref<SceneObject>(object)});
    ForEachPoolable(*object, [](IPoolable& p) { p.OnSpawned(); });
    return object;
}

void ObjectPool::Despawn(SceneObject* object) {
    // Null has to stop here: a dead entry's Get() is null too and would match below.
    if (!object) return;
    auto it = std::find_if(spawned_.begin(), spawned_.end(), [&](const Pooled& p) { return p.object.Get() == object; });
    if (it == spawned_.end()) return;  // not ours, or back already
    // Copied out first, as erase destroys the entry holding it.
    std::string name = it->name;
    spawned_.erase(it);
    object->SetActive(false);
    object->transform.SetParent(&Object().transform, false);
    object->transform.SetLocalPosition({0, 0, 0});
    idle_[name].push_back(Ref<SceneObject>(object));
    ForEachPoolable(*object, [](IPoolable& p) { p.OnDespawned(); });
}

void ObjectPool::DespawnAll() {
    while (!spawned_.empty()) {
        SceneObject* object = spawned_.back().object.Get();
        if (!object) {
            spawned_.pop_back();
            continue;
        }
        // Despawn erases the entry, which is what ends this loop.
        Despawn(object);
    }
}

int ObjectPool::SpawnedCount() const {
    return static_cast<int>(std::count_if(spawned_.begin(), spawned_.end(), [](const Pooled& p) { return bool(p.object); }));
}

int ObjectPool::IdleCount() const {
    int n = 0;
    for (const auto& [name, list] : idle_)
        for (const auto& ref : list) n += ref ? 1 : 0;
    return n;
}

}  // namespace stackora
