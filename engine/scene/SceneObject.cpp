/*
 * Keeps each object's layer, active state and transform marks in step with its place in the tree.
 * Changes to active state and transforms run down from a node and stop where nothing would change.
 * The Scene shares the object count and structure version, and it handles enabling and attachment
 * of components.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

namespace stackora {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {
    ++scene_.objectCount_;
}

SceneObject::~SceneObject() {
    // Children first, then own components, mirroring construction.
    children_.clear();
    components_.clear();
    --scene_.objectCount_;
}

void SceneObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    // The index and the re-read size keep this loop valid if a callback appends a component.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnLayerChanged();
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (auto& child : children_) child->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
    activeSelf_ = active;
    // A root counts as having an active parent.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Descendants depend only on this result, so SetActive(true) under an inactive parent changes
    // activeSelf_ and nothing else.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    scene_.StructureChanged();
    for (size_t i = 0; i < components_.size(); ++i) scene_.RefreshEnabledState(*components_[i]);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(now);
}

void SceneObject::MarkTransformsDirty() {
    // Descendants of a dirty transform are dirty already, and their listeners were told.
    if (transform.dirty_) return;
    // Set before the listeners run, so a nested call returns at the check above while the mark
    // stands.
    transform.dirty_ = true;
    for (auto& c : components_)
        if (c->listensToTransform_) c->OnTransformChanged();
    for (auto& child : children_) child->MarkTransformsDirty();
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component, uint8_t hooks, bool awakeNow) {
    Component* raw = component.get();
    raw->owner_ = this;
    raw->hooks_ = hooks;
    raw->beingDestroyed_ = beingDestroyed_;  // goes with an object being destroyed
    // Owner, hooks and destroy mark are set before the scene hears of the component.
    components_.push_back(std::move(component));
    scene_.StructureChanged();
    scene_.OnComponentAttached(*raw, awakeNow);
    return raw;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    // Empty parts are skipped: "/a//b" finds the same as "a/b", and an empty path returns this
    // object.
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = current->parent_;
            if (!current) return nullptr;
            continue;
        }
        // The first child with the name wins; a later namesake is not tried if the rest of the
        // path fails.
        const SceneObject* next = nullptr;
        for (auto& child : current->children_)
            if (child->name_ == part) { next = child.get(); break; }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

}  // namespace stackora
