/*
 * Turns local position, rotation and scale into world values on demand. Setters store the local
 * value and mark the transform and its descendants dirty; the next read of the world matrix, depth
 * or rotation recomputes them, bringing the parent up to date first. World setters convert into
 * the parent's space and use the local setters. A global stamp counter, separate from the dirty
 * flag, shows that a placement changed without computing it.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Scene.h"

namespace stackora {

namespace {
// Every local change takes a fresh stamp; the world version of a transform is the
// newest stamp along its chain of ancestors, so any change above it shows.
uint32_t g_stampCounter = 1;

// A scale of 0 can't be divided out, so that axis becomes 0 instead of infinite: 4, 6, 2 by 2, 0,
// 1 gives 2, 0, 2.
Vec3 SafeDivide(Vec3 a, Vec3 b) {
    auto div = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}
}  // namespace

// The stamp is taken even if the transform is already dirty: MarkTransformsDirty stops early then,
// but WorldVersion must still grow.
void Transform::MarkDirty() {
    version_ = ++g_stampCounter;
    owner_.MarkTransformsDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
    localEuler_.z = degrees;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    localEuler_ = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::Recompute() const {
    Vec2 scale{localScale_.x, localScale_.y};
    // A y angle of 60 degrees halves the width, as its cosine is 0.5; at 120 the factor is
    // negative and the object is mirrored.
    if (localEuler_.y != 0) scale.x *= std::cos(localEuler_.y * DEG_TO_RAD);
    if (localEuler_.x != 0) scale.y *= std::cos(localEuler_.x * DEG_TO_RAD);
    Affine2D local = Affine2D::TRS(localPosition_.XY(), localEuler_.z, scale);
    if (Transform* parent = GetParent()) {
        // Must come first: it refreshes the parent's worldZ_ and worldRotation_, which are read
        // directly below.
        const Affine2D& pw = parent->LocalToWorld();
        world_ = pw * local;
        worldZ_ = parent->worldZ_ + localPosition_.z;
        worldRotation_ = parent->worldRotation_ + localEuler_.z;
    } else {
        world_ = local;
        worldZ_ = localPosition_.z;
        worldRotation_ = localEuler_.z;
    }
    dirty_ = false;
}

const Affine2D& Transform::LocalToWorld() const {
    if (dirty_) Recompute();
    return world_;
}

Vec3 Transform::GetPosition() const {
    const Affine2D& m = LocalToWorld();
    return {m.tx, m.ty, worldZ_};
}

float Transform::WorldZ() const {
    LocalToWorld();
    return worldZ_;
}

void Transform::SetPosition(Vec3 p) {
    if (Transform* parent = GetParent()) {
        Vec2 local = parent->InverseTransformPoint(p.XY());
        SetLocalPosition({local.x, local.y, p.z - parent->WorldZ()});
    } else {
        SetLocalPosition(p);
    }
}

float Transform::GetRotation() const {
    LocalToWorld();
    return worldRotation_;
}

// World rotation is the plain sum of z angles up the chain and is not wrapped: under a parent at
// 30, asking for 90 stores 60.
void Transform::SetRotation(float degrees) {
    Transform* parent = GetParent();
    SetLocalRotation(parent ? degrees - parent->GetRotation() : degrees);
}

Vec3 Transform::GetLossyScale() const {
    Vec3 s = localScale_;
    if (localEuler_.y != 0) s.x *= std::cos(localEuler_.y * DEG_TO_RAD);
    if (localEuler_.x != 0) s.y *= std::cos(localEuler_.x * DEG_TO_RAD);
    if (Transform* parent = GetParent()) s = Vec3::Scale(s, parent->GetLossyScale());
    return s;
}

Transform* Transform::GetParent() const {
    SceneObject* p = owner_.Parent();
    return p ? &p->transform : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneObject* newParent = parent ? &parent->Object() : nullptr;
    if (newParent == owner_.Parent()) return;
    // Refuse cycles: an object cannot become a child of its own descendant.
    if (parent && (parent == this || parent->IsChildOf(*this))) return;

    // World values must be read before the move, while the old parent still applies; after
    // Reparent they would be worked out from the new one.
    Vec3 worldPos = GetPosition();
    float worldRot = GetRotation();
    Vec3 worldScale = GetLossyScale();

    owner_.GetScene().Reparent(owner_, newParent);

    if (worldPositionStays) {
        if (parent) {
            Vec2 local = parent->InverseTransformPoint(worldPos.XY());
            localPosition_ = {local.x, local.y, worldPos.z - parent->WorldZ()};
            localEuler_.z = worldRot - parent->GetRotation();
            Vec3 ps = parent->GetLossyScale();
            Vec3 s = SafeDivide(worldScale, ps);
            // worldScale contains the foreshortening of this object's own angles; it is divided
            // out here because Recompute applies it again.
            if (localEuler_.y != 0) s.x /= std::cos(localEuler_.y * DEG_TO_RAD);
            if (localEuler_.x != 0) s.y /= std::cos(localEuler_.x * DEG_TO_RAD);
            localScale_ = s;
        } else {
            localPosition_ = worldPos;
            localEuler_.z = worldRot;
            localScale_ = worldScale;
        }
    }
    // Needed without worldPositionStays too: the local values are kept then, but the world
    // placement follows the new parent.
    MarkDirty();
}

int Transform::ChildCount() const { return static_cast<int>(owner_.Children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = owner_.Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[index]->transform;
}

Transform* Transform::Find(std::string_view path) const {
    SceneObject* found = owner_.FindChild(path);
    return found ? &found->transform : nullptr;
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = owner_.Parent() ? owner_.Parent()->Children() : owner_.GetScene().Roots();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &owner_) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) { owner_.GetScene().MoveSibling(owner_, index); }

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (SceneObject* p = owner_.Parent(); p; p = p->Parent())
        if (&p->transform == &ancestor) return true;
    return false;
}

// Example: an own stamp of 5 under a parent at 9 gives 9. Detaching takes a fresh stamp, say 10,
// so the result still grows though the 9 no longer counts.
uint32_t Transform::WorldVersion() const {
    uint32_t v = version_;
    for (SceneObject* p = owner_.Parent(); p; p = p->Parent()) v = std::max(v, p->transform.version_);
    return v;
}

}  // namespace stackora
