#pragma once
// A Box2D body for a scene object. Colliders on the object and its descendants
// join it. Values are in units, degrees and seconds; the body may be set up
// before it exists (values are kept and applied when it is made).
// The body follows its object's active state and dies with the component.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/Component.h"
#include "engine/resources/EnumNames.h"

class b2Body;

namespace stackora {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
STACKORA_ENUM(RigidbodyType2D, {"dynamic", RigidbodyType2D::Dynamic}, {"kinematic", RigidbodyType2D::Kinematic},
              {"static", RigidbodyType2D::Static});

class Rigidbody2D : public Component {
public:
    Rigidbody2D() { ListenToTransform(); }
    // A copy has the settings and the motion of the original, and a Box2D body of its own.
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D GetBodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    // A body that is not simulated takes no part in physics and keeps its velocity.
    bool IsSimulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    Vec2 GetVelocity() const;  // units/s
    void SetVelocity(Vec2 velocity);
    float GetAngularVelocity() const;  // degrees/s, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);

    float GetLinearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float GetAngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float GetGravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool GetFreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    // The body's mass, whatever the size of its colliders (default 1).
    float GetMass() const { return mass_; }
    void SetMass(float mass);

    // Used by attached colliders that have no material of their own.
    const std::shared_ptr<PhysicsMaterial2D>& GetSharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);

    bool IsAwake() const;
    void WakeUp();

    // As they were at the start of the latest physics step.
    Vec2 velocityBeforeStep;
    float angularVelocityBeforeStep = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformChanged() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;

    // Makes the Box2D body if it does not exist yet (a collider may need it first).
    b2Body* EnsureBody();
    void DestroyBody();
    void RefreshEnabled();
    void ApplyMass();
    // Hands the colliders back: each joins another body or stands alone.
    void ReleaseColliders();
    // Takes the colliders below that belong to this body now.
    void AdoptColliders();
    void RemoveCollider(Collider2D& collider);
    // Before a step: follow a moved transform; remember the velocities.
    void SyncFromTransform();
    // After a step: write a changed pose to the transform.
    void SyncToTransform();
    void WorldGone();

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    Vec2 velocity_;        // kept until the body exists
    float angularVelocity_ = 0;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    bool freezeRotation_ = false;
    float mass_ = 1;
    std::shared_ptr<PhysicsMaterial2D> material_;
    uint32_t syncedVersion_ = 0;
    float syncedX_ = 0, syncedY_ = 0, syncedAngle_ = 0;  // Box2D pose last pushed or pulled
    int registryIndex_ = -1;  // in the world's list of bodies of its kind
    bool syncQueued_ = false;
};

}  // namespace stackora
