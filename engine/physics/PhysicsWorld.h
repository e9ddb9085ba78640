#pragma once
// The Box2D world. Box2D works in metres; everything the game sees (positions,
// velocities, gravity) is in virtual units, 100 to the metre, which keeps shapes
// sized for a 1000-unit-wide screen in Box2D's tuned range.
//
// One Step: bodies whose transform was moved by code or a tween are placed there,
// Box2D steps, moving bodies write their pose back to their transforms, and the
// collision and trigger callbacks of the step run. Static bodies and colliders
// cost nothing in a step unless their transform told them it changed.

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
    // A body is listed by its type: static bodies in one list, moving ones in another.
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    // Syncs a static body or a collider from its transform before the next step.
    void QueueSync(Rigidbody2D& body);
    void QueueSync(Collider2D& collider);

    template <class T>
    static void AddTo(std::vector<T*>& list, T& item);
    template <class T>
    static void RemoveFrom(std::vector<T*>& list, T& item);
    template <class T>
    static void Dequeue(std::vector<T*>& queue, T& item);

    void PushMovedTransforms();
    void PullMovedPoses();
    void DispatchEnters();

    std::unique_ptr<ContactTracker> contacts_;  // declared first: outlives the world that calls it
    std::unique_ptr<b2World> world_;
    std::vector<Rigidbody2D*> movingBodies_;  // dynamic and kinematic: synced every step
    std::vector<Rigidbody2D*> staticBodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodiesToSync_;
    std::vector<Collider2D*> collidersToSync_;
    int velocityIterations_ = 8;
    int positionIterations_ = 3;
    bool stepping_ = false;
};

}  // namespace stackora
