/*
 * Forwards a component's requests to the scene of the object that owns it.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

// Call only once attached: owner_ is null until then.
Transform& Component::GetTransform() const { return owner_->transform; }
Scene& Component::GetScene() const { return owner_->GetScene(); }

void Component::StopFixedUpdates() {
    if (owner_) owner_->GetScene().StopFixedUpdates(*this);
}

// Takes effect at once: OnEnable or OnDisable can run before this returns.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_) return;
    owner_->GetScene().StructureChanged();
    owner_->GetScene().RefreshEnabledState(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !beingDestroyed_ && owner_ && owner_->ActiveInHierarchy();
}

}  // namespace stackora
