#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DHelpers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

namespace {

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    }
    return b2_dynamicBody;
}

bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other), type_(other.type_), simulated_(other.simulated_), velocity_(other.GetVelocity()),
      angularVelocity_(other.GetAngularVelocity()), linearDrag_(other.linearDrag_), angularDrag_(other.angularDrag_),
      gravityScale_(other.gravityScale_), freezeRotation_(other.freezeRotation_), mass_(other.mass_),
      material_(other.material_) {}

Rigidbody2D::~Rigidbody2D() {
    // OnDestroy has normally done this; not when the component was never woken.
    if (body_) {
        ReleaseColliders();
        DestroyBody();
    }
}

b2Body* Rigidbody2D::EnsureBody() {
    if (body_) return body_;
    if (!Engine::HasCurrent()) {
        Log::Error("Rigidbody2D on '" + Object().Path() + "': no engine, so no physics");
        return nullptr;
    }
    world_ = &Engine::Current().Physics();
    const Transform& t = GetTransform();
    b2BodyDef def;
    def.type = ToB2(type_);
    def.position = ToMetres(t.GetPosition().XY());
    def.angle = t.GetRotation() * DEG_TO_RAD;
    def.linearVelocity = ToMetres(velocity_);
    def.angularVelocity = angularVelocity_ * DEG_TO_RAD;
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.enabled = simulated_ && IsActiveAndEnabled();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->B2().CreateBody(&def);
    syncedVersion_ = t.WorldVersion();
    syncedX_ = def.position.x;
    syncedY_ = def.position.y;
    syncedAngle_ = def.angle;
    world_->Register(*this);
    ApplyMass();
    return body_;
}

void Rigidbody2D::DestroyBody() {
    if (!body_) return;
    world_->Unregister(*this);
    world_->B2().DestroyBody(body_);
    body_ = nullptr;
    world_ = nullptr;
}

void Rigidbody2D::RefreshEnabled() {
    if (body_) body_->SetEnabled(simulated_ && IsActiveAndEnabled());
}

void Rigidbody2D::OnEnable() {
    if (!EnsureBody()) return;
    RefreshEnabled();
    AdoptColliders();
}

void Rigidbody2D::OnDisable() {
    if (!body_) return;
    // The object going inactive takes its colliders (all at or below it) along:
    // they remove their own fixtures. Otherwise the colliders must find a new home.
    if (Object().ActiveInHierarchy() || IsBeingDestroyed()) ReleaseColliders();
    RefreshEnabled();
}

void Rigidbody2D::OnDestroy() {
    ReleaseColliders();
    DestroyBody();
}

void Rigidbody2D::WorldGone() {
    body_ = nullptr;
    world_ = nullptr;
    registryIndex_ = -1;
    syncQueued_ = false;
    colliders_.clear();
}

void Rigidbody2D::ReleaseColliders() {
    std::vector<Collider2D*> colliders;
    colliders.swap(colliders_);
    for (Collider2D* collider : colliders) collider->Reattach();
}

void Rigidbody2D::AdoptColliders() {
    std::vector<Collider2D*> below;
    Object().GetComponentsInChildren(below, false);
    for (Collider2D* collider : below)
        if (collider->world_ && collider->body_ != this && collider->FindRigidbody() == this) collider->Reattach();
}

void Rigidbody2D::RemoveCollider(Collider2D& collider) {
    std::erase(colliders_, &collider);
}

void Rigidbody2D::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from the fixtures' areas; scale it (and the inertia with
    // it) so the body weighs exactly what it was given.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    if (data.mass > 0) {
        data.I *= mass_ / data.mass;
    } else {
        data.center.SetZero();
        data.I = 0;
    }
    data.mass = mass_;
    body_->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    if (body_) world_->Unregister(*this);
    type_ = type;
    if (!body_) return;
    world_->Register(*this);  // into the list of its new kind
    // Box2D drops the body's contacts on a type change and is slow to make them
    // again; remaking the fixtures brings them back on the next step, and the
    // pairs that still touch carry on without a new first touch.
    ContactTracker& contacts = world_->Contacts();
    contacts.BeginRebuild();
    WakeTouching(*body_);
    body_->SetType(ToB2(type));
    for (Collider2D* collider : colliders_) collider->RebuildFixtures();
    contacts.EndRebuild();
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    RefreshEnabled();
}

Vec2 Rigidbody2D::GetVelocity() const { return body_ ? ToUnits(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (!IsFinite(velocity)) {
        Log::Warning("Rigidbody2D on '" + Object().Path() + "': velocity must be finite; ignored");
        return;
    }
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(ToMetres(velocity));
}

float Rigidbody2D::GetAngularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * RAD_TO_DEG : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        Log::Warning("Rigidbody2D on '" + Object().Path() + "': angular velocity must be finite; ignored");
        return;
    }
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * DEG_TO_RAD);
}

void Rigidbody2D::SetLinearDrag(float drag) {
    if (!(drag >= 0) || !std::isfinite(drag)) {
        Log::Warning("Rigidbody2D on '" + Object().Path() + "': linear drag must be 0 or more, got " +
                     std::to_string(drag) + "; using 0");
        drag = 0;
    }
    linearDrag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!(drag >= 0) || !std::isfinite(drag)) {
        Log::Warning("Rigidbody2D on '" + Object().Path() + "': angular drag must be 0 or more, got " +
                     std::to_string(drag) + "; using 0");
        drag = 0;
    }
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) {
        Log::Warning("Rigidbody2D on '" + Object().Path() + "': gravity scale must be finite; ignored");
        return;
    }
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        body_->SetAwake(true);
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);
    ApplyMass();
}

void Rigidbody2D::SetMass(float mass) {
    if (!(mass > 0) || !std::isfinite(mass)) {
        Log::Warning("Rigidbody2D on '" + Object().Path() + "': mass must be positive, got " + std::to_string(mass) +
                     "; kept " + std::to_string(mass_));
        return;
    }
    mass_ = mass;
    ApplyMass();
}

void Rigidbody2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    material_ = std::move(material);
    for (Collider2D* collider : colliders_) collider->ApplyMaterial();
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::OnTransformChanged() {
    // Moving bodies look at their transform every step anyway.
    if (world_ && type_ == RigidbodyType2D::Static) world_->QueueSync(*this);
}

void Rigidbody2D::SyncFromTransform() {
    const Transform& t = GetTransform();
    t.LocalToWorld();  // a clean transform tells us of its next change
    uint32_t version = t.WorldVersion();
    if (version != syncedVersion_) {
        // Moved by code or a tween: the body goes where the transform says.
        syncedVersion_ = version;
        b2Vec2 p = ToMetres(t.GetPosition().XY());
        float angle = t.GetRotation() * DEG_TO_RAD;
        body_->SetTransform(p, angle);
        body_->SetAwake(true);  // so it meets what it now touches (no effect on static bodies)
        syncedX_ = p.x;
        syncedY_ = p.y;
        syncedAngle_ = angle;
    }
    velocityBeforeStep = GetVelocity();
    angularVelocityBeforeStep = GetAngularVelocity();
}

void Rigidbody2D::SyncToTransform() {
    if (body_->GetType() == b2_staticBody || !body_->IsEnabled()) return;
    // Compare the pose rather than ask IsAwake: a body that fell asleep this step still moved in it.
    // An unmoved body leaves its transform exactly as code set it.
    b2Vec2 p = body_->GetPosition();
    float angle = body_->GetAngle();
    if (p.x == syncedX_ && p.y == syncedY_ && angle == syncedAngle_) return;
    syncedX_ = p.x;
    syncedY_ = p.y;
    syncedAngle_ = angle;
    Transform& t = GetTransform();
    t.SetPosition(Vec3(ToUnits(p), t.GetPosition().z));
    t.SetRotation(angle * RAD_TO_DEG);
    syncedVersion_ = t.WorldVersion();
}

}  // namespace stackora
