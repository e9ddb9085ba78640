#pragma once
// A node of the scene: a name, an active flag, a render layer, a transform,
// components and ordered children. The scene owns roots; objects own their
// children and components. Everyone else holds Ref<T>.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace stackora {

class Scene;

class SceneObject : public Lifetime {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Scene& GetScene() const { return scene_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Transform transform{*this};

    // Render layer: 0 draws with the GUI camera, 8 with the play camera.
    int Layer() const { return layer_; }
    // Its components hear of a new layer (OnLayerChanged).
    void SetLayer(int layer);
    // Sets the layer of this object and every descendant.
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // True from Destroy of this object or of an ancestor until the end of the phase,
    // when it is freed. An object moved out from under a destroyed ancestor is no
    // longer being destroyed (unless Destroy named it); one moved under it now is.
    bool IsBeingDestroyed() const { return beingDestroyed_; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component), HooksOf<T>(), true);
        return raw;
    }
    // Adds a component made elsewhere (the prefab loader); Awake runs when asked.
    Component* AttachComponent(std::unique_ptr<Component> component, uint8_t hooks, bool awakeNow);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Hierarchy (the transform offers the same with transforms).
    SceneObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    SceneObject* FindChild(std::string_view path) const;
    // Path of names from the root, for log lines.
    std::string Path() const;

private:
    friend class Scene;
    friend class Transform;
    void UpdateActiveInHierarchy(bool parentActive);
    void MarkTransformsDirty();

    Scene& scene_;
    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool beingDestroyed_ = false;
    bool destroyCalled_ = false;  // Destroy named this object, not only an ancestor
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace stackora
