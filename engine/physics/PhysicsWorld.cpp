#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Box2DHelpers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

namespace {

constexpr Vec2 DEFAULT_GRAVITY{0, -981.0f};

bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Sends to the collider's object and, when the body sits higher up, to the body's object.
template <class Call>
void SendToComponents(Collider2D& collider, Call&& call) {
    auto sendTo = [&](SceneObject& object) {
        // Index loop: a callback may add components.
        for (size_t i = 0; i < object.Components().size(); ++i) {
            Component* c = object.Components()[i].get();
            if (c->IsActiveAndEnabled()) call(*c);
        }
    };
    SceneObject& own = collider.Object();
    sendTo(own);
    if (Rigidbody2D* body = collider.AttachedRigidbody(); body && &body->Object() != &own) sendTo(body->Object());
}

Vec2 VelocityBeforeStep(const Collider2D& collider) {
    Rigidbody2D* body = collider.AttachedRigidbody();
    return body ? body->velocityBeforeStep : Vec2{};
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : contacts_(std::make_unique<ContactTracker>()), world_(std::make_unique<b2World>(ToMetres(DEFAULT_GRAVITY))) {
    world_->SetContactListener(contacts_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // Normally the scene has gone first; anything left must not touch the dead world.
    for (Rigidbody2D* body : bodies_) body->WorldGone();
    for (Collider2D* collider : colliders_) collider->WorldGone();
    world_->SetContactListener(nullptr);
}

Vec2 PhysicsWorld::GetGravity() const { return ToUnits(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) {
    if (!IsFinite(gravity)) {
        Log::Warning("PhysicsWorld: gravity must be finite; kept the previous value");
        return;
    }
    world_->SetGravity(ToMetres(gravity));
}

void PhysicsWorld::SetVelocityIterations(int iterations) {
    if (iterations < 1) {
        Log::Warning("PhysicsWorld: velocity iterations must be at least 1, got " + std::to_string(iterations));
        iterations = 1;
    }
    velocityIterations_ = iterations;
}

void PhysicsWorld::SetPositionIterations(int iterations) {
    if (iterations < 1) {
        Log::Warning("PhysicsWorld: position iterations must be at least 1, got " + std::to_string(iterations));
        iterations = 1;
    }
    positionIterations_ = iterations;
}

int PhysicsWorld::BodyCount() const { return world_->GetBodyCount(); }

void PhysicsWorld::Register(Rigidbody2D& body) {
    body.registryIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
}

void PhysicsWorld::Unregister(Rigidbody2D& body) {
    int i = body.registryIndex_;
    if (i < 0) return;
    bodies_[i] = bodies_.back();
    bodies_[i]->registryIndex_ = i;
    bodies_.pop_back();
    body.registryIndex_ = -1;
}

void PhysicsWorld::Register(Collider2D& collider) {
    collider.registryIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider2D& collider) {
    int i = collider.registryIndex_;
    if (i < 0) return;
    colliders_[i] = colliders_.back();
    colliders_[i]->registryIndex_ = i;
    colliders_.pop_back();
    collider.registryIndex_ = -1;
}

void PhysicsWorld::Step(float seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        Log::Warning("PhysicsWorld: step of " + std::to_string(seconds) + " s ignored");
        return;
    }
    if (stepping_) {
        Log::Error("PhysicsWorld: Step called from inside a physics callback; ignored");
        return;
    }
    stepping_ = true;
    PushMovedTransforms();
    world_->Step(seconds, velocityIterations_, positionIterations_);
    PullMovedPoses();
    contacts_->DropSuspendedPairs();
    DispatchEnters();
    stepping_ = false;
}

void PhysicsWorld::PushMovedTransforms() {
    // Colliders first: a changed scale remakes fixtures before the body moves.
    for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->SyncFromTransform();
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->SyncFromTransform();
}

void PhysicsWorld::PullMovedPoses() {
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->SyncToTransform();
}

void PhysicsWorld::DispatchEnters() {
    for (const ContactTracker::Enter& enter : contacts_->TakeEnters()) {
        Collider2D* a = enter.a.Get();
        Collider2D* b = enter.b.Get();
        // A collider removed or on its way out since the step hears nothing; an earlier
        // callback may have destroyed either side.
        auto live = [](Collider2D* c) { return c && c->IsActiveAndEnabled(); };
        if (!live(a) || !live(b)) continue;

        if (enter.trigger) {
            SendToComponents(*a, [&](Component& c) { c.OnTriggerEnter(*b); });
            if (live(b)) SendToComponents(*b, [&](Component& c) { c.OnTriggerEnter(*a); });
            continue;
        }

        Collision forA;
        forA.thisCollider = a;
        forA.otherCollider = b;
        forA.otherRigidbody = b->AttachedRigidbody();
        forA.relativeVelocity = VelocityBeforeStep(*a) - VelocityBeforeStep(*b);
        a->AppendContacts(b, std::numeric_limits<int>::max(), forA.contacts);

        // B's view: the same points, normals the other way.
        Collision forB;
        forB.thisCollider = b;
        forB.otherCollider = a;
        forB.otherRigidbody = a->AttachedRigidbody();
        forB.relativeVelocity = -forA.relativeVelocity;
        forB.contacts = forA.contacts;
        for (ContactPoint2D& p : forB.contacts) {
            p.normal = -p.normal;
            p.otherCollider = a;
            p.otherRigidbody = forB.otherRigidbody;
        }

        SendToComponents(*a, [&](Component& c) { c.OnCollisionEnter(forA); });
        if (live(b)) SendToComponents(*b, [&](Component& c) { c.OnCollisionEnter(forB); });
    }
}

}  // namespace stackora
