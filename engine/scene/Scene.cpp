/*
 * Owns the object tree and drives the life of its components: Awake, enabling, Start, the
 * per-frame hooks and destruction. An attached component waits in pendingStarts_ until it is awake
 * and active; its Start then runs and its hooks join the sorted lists that the Run methods walk.
 * Destroy only marks and queues, so pointers stay valid until FlushDestroyed calls the last hooks
 * and frees the memory. The hook lists hold raw pointers, so a component must leave them before it
 * is freed.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace stackora {

namespace {
// These numbers index both hookLists_ and LIST_HOOK, so the two must keep the same order.
constexpr int FIXED_LIST = 0, UPDATE_LIST = 1, LATE_LIST = 2;
constexpr uint8_t LIST_HOOK[3] = {HOOK_FIXED_UPDATE, HOOK_UPDATE, HOOK_LATE_UPDATE};
// Structure versions come from one counter, so two scenes never share one.
uint64_t g_structureStamp = 0;
}  // namespace

Scene::Scene() { StructureChanged(); }

// Needed after a change to the tree or to what is enabled: it gives the scene a new version and
// lets the next RunPendingStarts look at waiting components again.
void Scene::StructureChanged() {
    structureVersion_ = ++g_structureStamp;
    startsToCheck_ = true;
    boundsChanged_.clear();
}

Scene::~Scene() {
    tearingDown_ = true;
    // Destroy only queues, so roots_ keeps its size during this loop; the flush then runs
    // OnDisable and OnDestroy before anything is freed.
    for (auto& root : roots_) Destroy(root.get());
    FlushDestroyed();
}

std::vector<std::unique_ptr<SceneObject>>& Scene::ContainerOf(SceneObject* parent) {
    return parent ? parent->children_ : roots_;
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = object.get();
    raw->parent_ = parent;
    raw->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    raw->beingDestroyed_ = parent && parent->beingDestroyed_;  // goes with a destroyed parent
    ContainerOf(parent).push_back(std::move(object));
    StructureChanged();
    return raw;
}

// Depth first, a parent before its children, and the first match wins. Inactive objects are found
// too.
SceneObject* Scene::Find(std::string_view name) const {
    SceneObject* found = nullptr;
    std::function<bool(SceneObject&)> walk = [&](SceneObject& o) {
        if (o.Name() == name && !o.IsBeingDestroyed()) { found = &o; return true; }
        for (auto& child : o.Children())
            if (walk(*child)) return true;
        return false;
    };
    for (auto& root : roots_)
        if (walk(*root)) break;
    return found;
}

void Scene::ForEachObject(const std::function<void(SceneObject&)>& visit) const {
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        visit(o);
        // Indexed, with the size read anew each time, because visit may append objects and make
        // the vector reallocate; objects appended here are visited as well.
        for (size_t i = 0; i < o.Children().size(); ++i) walk(*o.Children()[i]);
    };
    for (size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i]);
}

// The object becomes the last child of newParent, or the last root when that is null. newParent
// must not be the object itself or lie beneath it.
void Scene::Reparent(SceneObject& object, SceneObject* newParent) {
    auto& from = ContainerOf(object.parent_);
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &object; });
    if (it == from.end()) return;
    // Ownership is held here between the two containers; erasing the slot while it still owned the
    // object would delete it.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    from.erase(it);
    object.parent_ = newParent;
    ContainerOf(newParent).push_back(std::move(owned));
    StructureChanged();
    object.UpdateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
    MarkDestroyed(object, newParent && newParent->beingDestroyed_);
}

void Scene::MarkDestroyed(SceneObject& object, bool ancestorDestroyed) {
    // Moved under a destroyed object it goes with it (it is freed with it); moved out,
    // it lives on unless Destroy named it or its component.
    bool destroyed = object.destroyCalled_ || ancestorDestroyed;
    if (destroyed == object.beingDestroyed_) return;  // the marks below follow from this one
    object.beingDestroyed_ = destroyed;
    if (destroyed) hooksNeedCleanup_ = true;
    // A component that Destroy named stays marked even when its object is moved out and lives on.
    for (auto& c : object.components_) c->beingDestroyed_ = c->destroyCalled_ || object.beingDestroyed_;
    for (auto& child : object.children_) MarkDestroyed(*child, object.beingDestroyed_);
}

void Scene::MoveSibling(SceneObject& object, int index) {
    auto& siblings = ContainerOf(object.parent_);
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &object; });
    if (it == siblings.end()) return;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    siblings.erase(it);
    // The index counts positions after the object was taken out: moving A to 1 in [A, B, C] gives
    // [B, A, C], and 99 is clamped to 2, the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(owned));
    StructureChanged();
}

void Scene::OnComponentAttached(Component& component, bool awakeNow) {
    if (awakeNow) {
        component.awoken_ = true;
        component.Awake();
        RefreshEnabledState(component);
    }
    // Queued whether or not Awake has run; an entry that is not awake yet simply waits there until
    // AwakeComponents reaches it.
    pendingStarts_.push_back(Ref<Component>(&component));
}

void Scene::AwakeComponents(SceneObject& root) {
    // Awake can make a waiting component ready without any change of structure, so the flag is set
    // by hand.
    startsToCheck_ = true;
    for (size_t i = 0; i < root.components_.size(); ++i) {
        Component& c = *root.components_[i];
        if (c.awoken_ || c.beingDestroyed_) continue;
        // Set before the call, so that a nested AwakeComponents on the same tree does not wake it
        // twice.
        c.awoken_ = true;
        c.Awake();
        RefreshEnabledState(c);
    }
    for (size_t i = 0; i < root.children_.size(); ++i) AwakeComponents(*root.children_[i]);
}

// Compares the wanted state with the last callback, so OnEnable and OnDisable alternate. Before
// Awake the wanted state is false, and enabling a component that early calls nothing.
void Scene::RefreshEnabledState(Component& component) {
    bool shouldBeEnabled = component.awoken_ && component.IsActiveAndEnabled();
    if (shouldBeEnabled == component.enabledCallbackState_) return;
    // Recorded before the callback, so that a SetEnabled made inside it is compared with the new
    // state.
    component.enabledCallbackState_ = shouldBeEnabled;
    if (shouldBeEnabled)
        component.OnEnable();
    else
        component.OnDisable();
}

void Scene::RegisterHooks(Component& component) {
    int order = component.ExecutionOrder();
    for (int list = 0; list < 3; ++list) {
        if (!(component.hooks_ & LIST_HOOK[list])) continue;
        auto& hooks = hookLists_[list];
        // upper_bound puts equal orders in the order they started: a new 0 in [-5, 0, 0, 10] goes
        // in just before the 10.
        auto pos = std::upper_bound(hooks.begin(), hooks.end(), order,
                                    [](int o, Component* c) { return c && o < c->ExecutionOrder(); });
        hooks.insert(pos, &component);
    }
}

void Scene::RunPendingStarts() {
    // A waiting component can only become ready through a change of the structure (an
    // activation, an enabling, a new component) or its Awake; without one the pass is skipped.
    if (!startsToCheck_) return;
    // Cleared before the pass, so that a Start which enables an entry already passed over sets it
    // again for the next pass.
    startsToCheck_ = false;
    // Start may create objects whose components join this list; they start in this pass too.
    size_t kept = 0;
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        // A copy, because Start may append to pendingStarts_ and move its storage.
        Ref<Component> ref = pendingStarts_[i];
        Component* c = ref.Get();
        if (!c || c->started_) continue;
        // Kept while being destroyed too: moved out from under a destroyed parent, it lives on.
        if (!c->awoken_ || !c->IsActiveAndEnabled()) {
            pendingStarts_[kept++] = ref;
            continue;
        }
        c->started_ = true;
        c->Start();
        // Even when Start destroyed it: the flush unregisters it, unless it is moved out first.
        RegisterHooks(*c);
    }
    // Waiting entries were packed to the front in their old order; started and freed ones drop off
    // here.
    pendingStarts_.resize(kept);
}

template <class Fn>
void Scene::RunHookList(int list, Fn&& call) {
    auto& hooks = hookLists_[list];
    for (size_t i = 0; i < hooks.size(); ++i) {
        Component* c = hooks[i];
        // Tested for each call, since an earlier one in this walk may have disabled or destroyed
        // this component or stopped its fixed updates.
        if (c && (c->hooks_ & LIST_HOOK[list]) && c->IsActiveAndEnabled()) call(*c);
    }
}

void Scene::StopFixedUpdates(Component& component) {
    if (!(component.hooks_ & HOOK_FIXED_UPDATE)) return;
    // Only this bit goes, so 7 becomes 6 and the other two hooks go on. Cleared before or during
    // Start, it keeps RegisterHooks from adding the component to the fixed list at all.
    component.hooks_ &= static_cast<uint8_t>(~HOOK_FIXED_UPDATE);
    fixedHooksDropped_ = true;
}

void Scene::RunFixedUpdate(float step) {
    RunPendingStarts();
    // Not while the list is walked: dropped hooks leave it between steps.
    if (fixedHooksDropped_) {
        fixedHooksDropped_ = false;
        auto& hooks = hookLists_[FIXED_LIST];
        hooks.erase(std::remove_if(hooks.begin(), hooks.end(),
                                   [](Component* c) { return !(c->hooks_ & HOOK_FIXED_UPDATE); }),
                    hooks.end());
    }
    RunHookList(FIXED_LIST, [step](Component& c) { c.FixedUpdate(step); });
}

void Scene::RunUpdate(float dt) {
    RunPendingStarts();
    RunHookList(UPDATE_LIST, [dt](Component& c) { c.Update(dt); });
}

void Scene::RunLateUpdate(float dt) {
    RunPendingStarts();
    RunHookList(LATE_LIST, [dt](Component& c) { c.LateUpdate(dt); });
}

void Scene::Destroy(SceneObject* object) {
    // Queued even under a destroyed ancestor: should it be moved out, it still goes.
    if (!object || object->destroyCalled_) return;
    object->destroyCalled_ = true;
    // Marks the whole subtree at once, so its hooks are skipped from now on although the objects
    // exist until the flush.
    MarkDestroyed(*object, object->parent_ && object->parent_->beingDestroyed_);
    destroyQueue_.push_back(Ref<SceneObject>(object));
    StructureChanged();
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyCalled_) return;
    component->destroyCalled_ = true;
    component->beingDestroyed_ = true;
    componentDestroyQueue_.push_back(Ref<Component>(component));
    hooksNeedCleanup_ = true;
    StructureChanged();
}

// OnDisable comes before OnDestroy, and a component that was never awake gets neither.
void Scene::CallDestroyHooks(Component& c) {
    if (c.enabledCallbackState_) {
        c.enabledCallbackState_ = false;
        c.OnDisable();
    }
    // Once only, though a queued object may lie under another queued one.
    if (c.awoken_ && !c.destroyHooksRun_) {
        c.destroyHooksRun_ = true;
        c.OnDestroy();
    }
}

void Scene::CallDestroyHooks(SceneObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) CallDestroyHooks(*object.components_[i]);
    for (size_t i = 0; i < object.children_.size(); ++i) CallDestroyHooks(*object.children_[i]);
}

void Scene::UnregisterDestroyed() {
    if (!hooksNeedCleanup_) return;
    hooksNeedCleanup_ = false;
    for (auto& hooks : hookLists_)
        hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [](Component* c) { return c->beingDestroyed_; }),
                    hooks.end());
}

// Frees the object with its whole subtree, after taking it out of its container so the tree no
// longer holds it while destructors run.
void Scene::ReleaseObject(SceneObject& object) {
    auto& container = ContainerOf(object.parent_);
    auto it = std::find_if(container.begin(), container.end(), [&](auto& p) { return p.get() == &object; });
    if (it == container.end()) return;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    container.erase(it);
    owned.reset();
    StructureChanged();
}

void Scene::FlushDestroyed() {
    // OnDestroy may destroy more; keep going until nothing is queued.
    while (HasPendingDestroys()) {
        // Taking the queues away leaves the members free to collect what the hooks below destroy;
        // the loop handles those in its next round.
        auto components = std::move(componentDestroyQueue_);
        auto objects = std::move(destroyQueue_);
        componentDestroyQueue_.clear();
        destroyQueue_.clear();

        for (auto& ref : components) {
            Component* c = ref.Get();
            if (c && !c->Object().IsBeingDestroyed()) CallDestroyHooks(*c);  // else it goes with its object
        }
        for (auto& ref : objects)
            if (SceneObject* o = ref.Get()) CallDestroyHooks(*o);

        // Forces the pass whatever the flag says: no list may still point at something freed
        // below.
        hooksNeedCleanup_ = true;
        UnregisterDestroyed();

        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c || c->Object().IsBeingDestroyed()) continue;
            auto& list = c->owner_->components_;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) {
                std::unique_ptr<Component> owned = std::move(*it);
                list.erase(it);
                StructureChanged();
            }
        }
        // If a parent and its child are both queued, freeing the parent first takes the child
        // along, and the child's Ref then reads null and is skipped.
        for (auto& ref : objects)
            if (SceneObject* o = ref.Get()) ReleaseObject(*o);
    }
}

}  // namespace stackora
