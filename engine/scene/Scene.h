#pragma once
// The scene: owns every root object, runs component hooks in order and frees
// destroyed objects at the end of each phase of the frame, so nothing is freed
// while a loop walks it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

class Engine;
class Renderable;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new empty object, at the end of the parent's children (or of the roots).
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // The first object with this name, in tree order, active or not.
    SceneObject* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
    // Visits every object in tree order (parents before children).
    void ForEachObject(const std::function<void(SceneObject&)>& visit) const;

    // Deferred: the object (with its subtree) or component goes at the end of the phase.
    // What is moved into that subtree before then goes with it; what is moved out
    // stays, unless it was destroyed itself.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // Frees everything queued by Destroy; runs OnDisable and OnDestroy first.
    void FlushDestroyed();
    bool HasPendingDestroys() const { return !destroyQueue_.empty() || !componentDestroyQueue_.empty(); }

    // Phases of a frame.
    void RunPendingStarts();
    void RunFixedUpdate(float step);
    void RunUpdate(float dt);
    void RunLateUpdate(float dt);
    // The component's FixedUpdate is not called again (see Component::StopFixedUpdates).
    void StopFixedUpdates(Component& component);

    Engine* GetEngine() const { return engine_; }
    void SetEngine(Engine* engine) { engine_ = engine; }

    int ObjectCount() const { return objectCount_; }

    // Changes whenever what a walk of active, enabled components in tree order would
    // meet may have changed: objects created, moved in the tree, activated or
    // deactivated, destroyed; components added, enabled, disabled or destroyed. Never
    // the same in two scenes, so whoever keeps a walk's result can tell it is stale.
    uint64_t StructureVersion() const { return structureVersion_; }

    // Runs Awake on every component of the subtree that has not had it yet
    // (the prefab loader attaches components first and wakes them once all fields are set).
    void AwakeComponents(SceneObject& root);

    // Renderers whose world bounds changed since the renderer last took them (each once;
    // the renderer clears their marks). Emptied whenever the structure changes: the
    // renderer then reads every renderer's bounds anew, so the list never holds a
    // renderer that was freed. One renderer takes them per scene.
    void QueueBoundsChange(Renderable& renderable) { boundsChanged_.push_back(&renderable); }
    // Hands the queue to `out` (its old content is dropped) and starts a new one.
    void TakeBoundsChanges(std::vector<Renderable*>& out) {
        out.swap(boundsChanged_);
        boundsChanged_.clear();
    }

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    void Reparent(SceneObject& object, SceneObject* newParent);
    void MoveSibling(SceneObject& object, int index);
    std::vector<std::unique_ptr<SceneObject>>& ContainerOf(SceneObject* parent);
    void OnComponentAttached(Component& component, bool awakeNow);
    void RefreshEnabledState(Component& component);
    void RegisterHooks(Component& component);
    void UnregisterDestroyed();
    void ReleaseObject(SceneObject& object);
    void StructureChanged();
    void CallDestroyHooks(SceneObject& object);
    void CallDestroyHooks(Component& component);
    // Sets the being-destroyed marks of the subtree after a move or a Destroy.
    void MarkDestroyed(SceneObject& object, bool ancestorDestroyed);
    template <class Fn>
    void RunHookList(int list, Fn&& call);

    Engine* engine_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Component*> hookLists_[3];
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    bool hooksNeedCleanup_ = false;
    bool fixedHooksDropped_ = false;
    bool startsToCheck_ = true;  // something may have made a waiting Start ready
    int objectCount_ = 0;
    uint64_t structureVersion_ = 0;
    bool tearingDown_ = false;
    std::vector<Renderable*> boundsChanged_;
};

}  // namespace stackora
