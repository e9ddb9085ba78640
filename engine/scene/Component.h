#pragma once
// Base of everything that lives on a scene object. Hooks a component does not
// override cost nothing: the scene only calls the ones a class defines.

#include <cstdint>
#include <type_traits>

#include "engine/scene/Ref.h"

namespace stackora {

class SceneObject;
class Transform;
class Scene;
struct Collision;
class Collider2D;

class Component : public Lifetime {
public:
    Component() = default;
    ~Component() override = default;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *owner_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    // Destroyed itself, or its object is being destroyed; true until it is freed.
    bool IsBeingDestroyed() const { return beingDestroyed_; }

    // Lifecycle hooks, called by the scene.
    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void FixedUpdate(float /*step*/) {}
    virtual void Update(float /*dt*/) {}
    virtual void LateUpdate(float /*dt*/) {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}

    // Components with a lower order update first (the state manager runs before the rest).
    virtual int ExecutionOrder() const { return 0; }

    // For components that asked with ListenToTransform: the object's world placement
    // changed (its own transform or an ancestor's) for the first time since it was
    // last read. Later changes are heard only once it has been read again (e.g.
    // LocalToWorld); not here, though, while the change is still reaching children.
    virtual void OnTransformChanged() {}
    // The object moved to another layer.
    virtual void OnLayerChanged() {}

    // A mark a subsystem puts on its own component classes so it can find them
    // without a cast; 0 unless set. The values belong to that subsystem.
    uint8_t Role() const { return role_; }

protected:
    // For copies of objects (ObjectCopy.h): a copy keeps the settings of the original
    // but none of its place in a scene. A class whose members can't be copied one by
    // one (a physics body, a playing voice) defines its own copy constructor, or
    // deletes it to refuse copies.
    Component(const Component& other)
        : Lifetime(other), enabled_(other.enabled_), listensToTransform_(other.listensToTransform_),
          role_(other.role_) {}

    void ListenToTransform() { listensToTransform_ = true; }
    // False until the component is added to an object.
    bool HasObject() const { return owner_ != nullptr; }
    // For a component whose per-step work is over for good (a shape frozen into the
    // tower): its FixedUpdate is never called again, so a tall tower costs no steps.
    void StopFixedUpdates();
    void SetRole(uint8_t role) { role_ = role; }

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool beingDestroyed_ = false;
    bool destroyCalled_ = false;  // Destroy named this component, not only its object
    bool destroyHooksRun_ = false;
    bool started_ = false;
    bool awoken_ = false;
    bool enabledCallbackState_ = false;  // whether OnEnable ran last (and OnDisable not since)
    bool listensToTransform_ = false;
    uint8_t hooks_ = 0;
    uint8_t role_ = 0;
    int hookSlot_[3] = {-1, -1, -1};
};

// Which per-frame hooks a component class overrides.
enum : uint8_t { HOOK_FIXED_UPDATE = 1, HOOK_UPDATE = 2, HOOK_LATE_UPDATE = 4 };

template <class T>
constexpr uint8_t HooksOf() {
    static_assert(std::is_base_of_v<Component, T>);
    uint8_t hooks = 0;
    // A member inherited unchanged has the type "member of Component".
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)(float)>) hooks |= HOOK_FIXED_UPDATE;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)(float)>) hooks |= HOOK_UPDATE;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)(float)>) hooks |= HOOK_LATE_UPDATE;
    return hooks;
}

}  // namespace stackora
