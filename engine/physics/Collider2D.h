#pragma once
// Base of the colliders: a shape made of convex pieces in the object's local
// space, one Box2D fixture per piece. The collider joins the Rigidbody2D on its
// own object or the nearest ancestor; without one it stands on a static body of
// its own that follows the object's transform. The object's world scale (and a
// child collider's offset from its body) shapes the fixtures; when they change,
// the fixtures are rebuilt. Enabled and active: fixtures exist; otherwise none.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace stackora {

class Rigidbody2D;
class PhysicsWorld;

class Collider2D : public Component {
public:
    Collider2D() { ListenToTransform(); }
    ~Collider2D() override;
    // A copy has the settings of the original and, once enabled, fixtures of its own.
    Collider2D(const Collider2D& other)
        : Component(other), isTrigger_(other.isTrigger_), material_(other.material_) {}

    // A trigger (sensor) reports OnTriggerEnter and pushes nothing.
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The collider's own material; null falls back to the body's, then to the default.
    const std::shared_ptr<PhysicsMaterial2D>& GetSharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);

    // The body this collider moves with; null when it stands on its own static body.
    Rigidbody2D* AttachedRigidbody() const { return body_; }
    // Box2D fixtures in use now (a concave shape is several).
    int FixtureCount() const { return static_cast<int>(fixtures_.size()); }

    // Touching contact points of all this collider's fixtures, at most `max`.
    std::vector<ContactPoint2D> GetContacts(int max) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformChanged() override;

protected:
    // Convex pieces of at most 8 points in the object's local space.
    virtual const std::vector<std::vector<Vec2>>& LocalPieces() const = 0;
    // Subclasses call this when their geometry changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    Rigidbody2D* FindRigidbody() const;
    b2Body* B2Body() const;
    // Joins the nearest body (or a static body of its own) and makes the fixtures.
    void Attach();
    // Removes the fixtures (and the own static body). `forget`: the collider is
    // leaving physics, so its contact pairs go too.
    void Detach(bool forget = true);
    // Moves to the body it belongs to now, keeping the pairs it still touches.
    void Reattach();
    void CreateFixtures();
    void DestroyFixtures();
    // Remakes the fixtures without counting as a separation from what it touches.
    void RebuildFixtures();
    void ApplyMaterial();
    const PhysicsMaterial2D& EffectiveMaterial() const;
    // Before a step: follow a moved transform.
    void SyncFromTransform();
    // Collider space to body space: the object's world scale and the offset from the body.
    Affine2D ShapeMatrix() const;
    void AppendContacts(const Collider2D* only, int max, std::vector<ContactPoint2D>& out) const;
    void WorldGone();

    PhysicsWorld* world_ = nullptr;  // set while attached
    Rigidbody2D* body_ = nullptr;
    b2Body* ownBody_ = nullptr;      // the static body of a collider without a Rigidbody2D
    std::vector<b2Fixture*> fixtures_;
    Affine2D builtMatrix_;
    uint32_t syncedVersion_ = 0;
    int registryIndex_ = -1;
    bool syncQueued_ = false;
    bool isTrigger_ = false;
    std::shared_ptr<PhysicsMaterial2D> material_;
};

}  // namespace stackora
