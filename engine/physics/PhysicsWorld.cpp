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
    for (Rigidbody2D* body : movingBodies_) body->WorldGone();
    for (Rigidbody2D* body : staticBodies_) body->WorldGone();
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

// Lists keep each member's index in it, for removal in constant time.
template <class T>
void PhysicsWorld::AddTo(std::vector<T*>& list, T& item) {
    item.registryIndex_ = static_cast<int>(list.size());
    list.push_back(&item);
}

template <class T>
void PhysicsWorld::RemoveFrom(std::vector<T*>& list, T& item) {
    int i = item.registryIndex_;
    if (i < 0) return;
    list[i] = list.back();
    list[i]->registryIndex_ = i;
    list.pop_back();
    item.registryIndex_ = -1;
}

// Queued items carry a flag; the queue is short, so leaving it is a search.
template <class T>
void PhysicsWorld::Dequeue(std::vector<T*>& queue, T& item) {
    if (!item.syncQueued_) return;
    item.syncQueued_ = false;
    std::erase(queue, &item);
}

void PhysicsWorld::Register(Rigidbody2D& body) {
    if (body.GetBodyType() != RigidbodyType2D::Static) {
        AddTo(movingBodies_, body);
        return;
    }
    AddTo(staticBodies_, body);
    // Its transform may be dirty from when it moved; one sync reads it, so that
    // the next change is heard.
    QueueSync(body);
}

void PhysicsWorld::Unregister(Rigidbody2D& body) {
    RemoveFrom(body.GetBodyType() == RigidbodyType2D::Static ? staticBodies_ : movingBodies_, body);
    Dequeue(bodiesToSync_, body);
}

void PhysicsWorld::Register(Collider2D& collider) { AddTo(colliders_, collider); }

void PhysicsWorld::Unregister(Collider2D& collider) {
    RemoveFrom(colliders_, collider);
    Dequeue(collidersToSync_, collider);
}

void PhysicsWorld::QueueSync(Rigidbody2D& body) {
    if (body.syncQueued_) return;
    body.syncQueued_ = true;
    bodiesToSync_.push_back(&body);
}

void PhysicsWorld::QueueSync(Collider2D& collider) {
    if (collider.syncQueued_) return;
    collider.syncQueued_ = true;
    collidersToSync_.push_back(&collider);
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
    // Index loops, each flag cleared first: whatever gets queued meanwhile is synced too.
    for (size_t i = 0; i < collidersToSync_.size(); ++i) {
        collidersToSync_[i]->syncQueued_ = false;
        collidersToSync_[i]->SyncFromTransform();
    }
    collidersToSync_.clear();
    for (size_t i = 0; i < bodiesToSync_.size(); ++i) {
        bodiesToSync_[i]->syncQueued_ = false;
        bodiesToSync_[i]->SyncFromTransform();
    }
    bodiesToSync_.clear();
    for (size_t i = 0; i < movingBodies_.size(); ++i) movingBodies_[i]->SyncFromTransform();
}

void PhysicsWorld::PullMovedPoses() {
    // Static bodies never move by themselves.
    for (size_t i = 0; i < movingBodies_.size(); ++i) movingBodies_[i]->SyncToTransform();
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
