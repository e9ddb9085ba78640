#pragma once
// The Box2D world. Box2D works in metres; everything the game sees (positions,
// velocities, gravity) is in virtual units, 100 to the metre, which keeps shapes
// sized for a 1000-unit-wide screen in Box2D's tuned range.
//
// One Step: bodies whose transform was moved by code or a tween are placed there,
// Box2D steps, moving bodies write their pose back to their transforms, and the
// collision and trigger callbacks of the step run.

#include <memory>
#include <vector>

#include "engine/core/Math.h"

class b2World;

namespace stackora {

class Rigidbody2D;
class Collider2D;
class ContactTracker;

constexpr float UNITS_PER_METRE = 100.0f;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(float seconds);

    // Units per second squared; (0, -981) by default, Earth's gravity.
    Vec2 GetGravity() const;
    void SetGravity(Vec2 gravity);

    int GetVelocityIterations() const { return velocityIterations_; }
    void SetVelocityIterations(int iterations);
    int GetPositionIterations() const { return positionIterations_; }
    void SetPositionIterations(int iterations);

    // Box2D bodies alive, including the static ones made for colliders without a body.
    int BodyCount() const;

private:
    friend class Rigidbody2D;
    friend class Collider2D;

    b2World& B2() { return *world_; }
    ContactTracker& Contacts() { return *contacts_; }
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);

    void PushMovedTransforms();
    void PullMovedPoses();
    void DispatchEnters();

    std::unique_ptr<ContactTracker> contacts_;  // declared first: outlives the world that calls it
    std::unique_ptr<b2World> world_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    int velocityIterations_ = 8;
    int positionIterations_ = 3;
    bool stepping_ = false;
};

}  // namespace stackora
