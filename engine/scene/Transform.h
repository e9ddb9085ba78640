#pragma once
// Position, rotation and scale of a scene object relative to its parent.
// Rotation is in degrees counter-clockwise about z; x and y Euler angles
// foreshorten the object (a picture turned about its vertical axis narrows like a
// spinning coin). World depth is the parent's world depth plus the local depth;
// a larger z is farther from the camera.

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace stackora {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return owner_; }

    // Local values.
    Vec3 GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    float GetLocalRotation() const { return localEuler_.z; }
    void SetLocalRotation(float degrees);
    Vec3 GetLocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    // World values.
    Vec3 GetPosition() const;
    void SetPosition(Vec3 p);
    float GetRotation() const;
    void SetRotation(float degrees);
    // Lengths of the world axes (negative where mirrored); z is the product of local z scales.
    Vec3 GetLossyScale() const;
    const Affine2D& LocalToWorld() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }
    float WorldZ() const;

    // Hierarchy.
    Transform* GetParent() const;
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    // A descendant by path of names separated by '/', or null.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& ancestor) const;

    // Grows whenever this transform's world placement changes (its own or an
    // ancestor's change). Physics compares it to know when to move a body.
    uint32_t WorldVersion() const;

private:
    friend class SceneObject;
    void MarkDirty();
    void Recompute() const;

    SceneObject& owner_;
    Vec3 localPosition_{0, 0, 0};
    Vec3 localEuler_{0, 0, 0};
    Vec3 localScale_{1, 1, 1};

    mutable bool dirty_ = true;
    mutable Affine2D world_;
    mutable float worldZ_ = 0;
    mutable float worldRotation_ = 0;
    mutable float worldScaleZ_ = 1;
    uint32_t version_ = 1;
};

}  // namespace stackora
