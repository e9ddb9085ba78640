#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Polygon.h"
#include "engine/physics/Box2DHelpers.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

namespace {

const PhysicsMaterial2D DEFAULT_MATERIAL;

// Box2D merges points closer than this; fewer than three left is no shape.
constexpr float WELD_DISTANCE = 0.5f * b2_linearSlop;
// Pieces flatter than this (m²; one square unit) would give Box2D a degenerate
// polygon, e.g. while a shape is scaled from zero.
constexpr float MIN_PIECE_AREA = 1e-4f;

// Shape matrices are recomputed from transforms; float noise must not count as a change.
bool NearlyEqual(const Affine2D& p, const Affine2D& q) {
    auto close = [](float x, float y) {
        return std::abs(x - y) <= 1e-4f * std::max(1.0f, std::max(std::abs(x), std::abs(y)));
    };
    return close(p.a, q.a) && close(p.b, q.b) && close(p.c, q.c) && close(p.d, q.d) && close(p.tx, q.tx) &&
           close(p.ty, q.ty);
}

}  // namespace

Collider2D::~Collider2D() {
    if (world_) Detach();
}

void Collider2D::OnEnable() { Attach(); }

void Collider2D::OnDisable() { Detach(); }

void Collider2D::OnDestroy() { Detach(); }

void Collider2D::WorldGone() {
    world_ = nullptr;
    body_ = nullptr;
    ownBody_ = nullptr;
    fixtures_.clear();
    registryIndex_ = -1;
    syncQueued_ = false;
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    // A collider that becomes a trigger (or stops being one) starts afresh with
    // what it overlaps, so the right kind of Enter follows.
    if (world_) {
        Detach();
        Attach();
    }
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    material_ = std::move(material);
    ApplyMaterial();
}

const PhysicsMaterial2D& Collider2D::EffectiveMaterial() const {
    if (material_) return *material_;
    if (body_ && body_->GetSharedMaterial()) return *body_->GetSharedMaterial();
    return DEFAULT_MATERIAL;
}

void Collider2D::ApplyMaterial() {
    if (fixtures_.empty()) return;
    const PhysicsMaterial2D& material = EffectiveMaterial();
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(material.friction);
        f->SetRestitution(material.bounciness);
    }
    // Contacts keep the mix of both materials from when they were made.
    for (b2ContactEdge* edge = B2Body()->GetContactList(); edge; edge = edge->next) {
        b2Contact* c = edge->contact;
        if (ContactTracker::ColliderOf(c->GetFixtureA()) == this || ContactTracker::ColliderOf(c->GetFixtureB()) == this) {
            c->ResetFriction();
            c->ResetRestitution();
        }
    }
}

Rigidbody2D* Collider2D::FindRigidbody() const {
    for (const SceneObject* o = &Object(); o; o = o->Parent())
        for (auto& component : o->Components())
            if (auto* body = dynamic_cast<Rigidbody2D*>(component.get()); body && body->IsActiveAndEnabled())
                return body;
    return nullptr;
}

b2Body* Collider2D::B2Body() const { return body_ ? body_->body_ : ownBody_; }

void Collider2D::Attach() {
    if (world_) return;
    if (!Engine::HasCurrent()) {
        Log::Error("Collider2D on '" + Object().Path() + "': no engine, so no physics");
        return;
    }
    PhysicsWorld& world = Engine::Current().Physics();
    const Transform& t = GetTransform();
    Rigidbody2D* body = FindRigidbody();
    if (body) {
        if (!body->EnsureBody()) return;
        body_ = body;
        body->colliders_.push_back(this);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToMetres(t.GetPosition().XY());
        def.angle = t.GetRotation() * DEG_TO_RAD;
        ownBody_ = world.B2().CreateBody(&def);
    }
    world_ = &world;
    syncedVersion_ = t.WorldVersion();
    world.Register(*this);
    CreateFixtures();
    if (body_) body_->ApplyMass();
}

void Collider2D::Detach(bool forget) {
    if (!world_) return;
    // Box2D wakes what rested on the fixtures as it drops their contacts.
    DestroyFixtures();
    if (ownBody_) {
        world_->B2().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
    if (Rigidbody2D* body = body_) {
        body_ = nullptr;
        body->RemoveCollider(*this);
        body->ApplyMass();
    }
    world_->Unregister(*this);
    if (forget) world_->Contacts().Forget(*this);
    world_ = nullptr;
}

void Collider2D::Reattach() {
    PhysicsWorld* world = world_;
    if (!world) return;
    world->Contacts().BeginRebuild();
    WakeTouching(*B2Body());
    Detach(false);
    if (IsActiveAndEnabled()) Attach();
    world->Contacts().EndRebuild();
    if (!world_) world->Contacts().Forget(*this);
}

Affine2D Collider2D::ShapeMatrix() const {
    // Relative to the body's frame (position and rotation, no scale), built from
    // the difference of positions so that a tall tower adds no rounding noise.
    Affine2D m = GetTransform().LocalToWorld();
    const Transform& frame = body_ ? body_->GetTransform() : GetTransform();
    Vec2 origin = frame.LocalToWorld().Translation();
    m.tx -= origin.x;
    m.ty -= origin.y;
    return Affine2D::Rotation(-frame.GetRotation()) * m;
}

void Collider2D::CreateFixtures() {
    b2Body* body = B2Body();
    if (!body) return;
    builtMatrix_ = ShapeMatrix();
    const PhysicsMaterial2D& material = EffectiveMaterial();
    for (const std::vector<Vec2>& piece : LocalPieces()) {
        std::vector<Vec2> kept;
        for (Vec2 p : piece) {
            Vec2 q = builtMatrix_.Apply(p) / UNITS_PER_METRE;
            bool welded = false;
            for (Vec2 k : kept) welded = welded || Vec2::Distance(k, q) < WELD_DISTANCE;
            if (!welded && kept.size() < b2_maxPolygonVertices) kept.push_back(q);
        }
        if (kept.size() < 3 || std::abs(SignedArea(kept)) < MIN_PIECE_AREA) continue;
        b2Vec2 points[b2_maxPolygonVertices];
        for (size_t i = 0; i < kept.size(); ++i) points[i] = {kept[i].x, kept[i].y};
        b2PolygonShape shape;
        shape.Set(points, static_cast<int32>(kept.size()));
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1;  // the body scales its mass to the one it was given
        def.friction = material.friction;
        def.restitution = material.bounciness;
        def.isSensor = isTrigger_;
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        fixtures_.push_back(body->CreateFixture(&def));
    }
}

void Collider2D::DestroyFixtures() {
    b2Body* body = B2Body();
    for (b2Fixture* f : fixtures_) body->DestroyFixture(f);
    fixtures_.clear();
}

void Collider2D::RebuildFixtures() {
    if (!world_) return;
    ContactTracker& contacts = world_->Contacts();
    contacts.BeginRebuild();
    WakeTouching(*B2Body());
    DestroyFixtures();
    CreateFixtures();
    contacts.EndRebuild();
    if (body_) body_->ApplyMass();
}

void Collider2D::ShapeChanged() { RebuildFixtures(); }

void Collider2D::OnTransformChanged() {
    if (world_) world_->QueueSync(*this);
}

void Collider2D::SyncFromTransform() {
    const Transform& t = GetTransform();
    t.LocalToWorld();  // a clean transform tells us of its next change
    uint32_t version = t.WorldVersion();
    if (version == syncedVersion_) return;
    syncedVersion_ = version;
    if (ownBody_) ownBody_->SetTransform(ToMetres(t.GetPosition().XY()), t.GetRotation() * DEG_TO_RAD);
    if (!NearlyEqual(ShapeMatrix(), builtMatrix_)) RebuildFixtures();
}

std::vector<ContactPoint2D> Collider2D::GetContacts(int max) const {
    std::vector<ContactPoint2D> out;
    AppendContacts(nullptr, max, out);
    return out;
}

void Collider2D::AppendContacts(const Collider2D* only, int max, std::vector<ContactPoint2D>& out) const {
    b2Body* body = B2Body();
    if (!body || max <= 0) return;
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        b2Contact* c = edge->contact;
        if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
        Collider2D* a = ContactTracker::ColliderOf(c->GetFixtureA());
        Collider2D* b = ContactTracker::ColliderOf(c->GetFixtureB());
        if (a != this && b != this) continue;  // another collider of the same body
        Collider2D* other = a == this ? b : a;
        if (only && other != only) continue;
        b2WorldManifold manifold;
        c->GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A to fixture B; ours points at this collider.
        Vec2 normal{manifold.normal.x, manifold.normal.y};
        if (a == this) normal = -normal;
        for (int i = 0; i < c->GetManifold()->pointCount; ++i) {
            if (static_cast<int>(out.size()) >= max) return;
            out.push_back({ToUnits(manifold.points[i]), normal, manifold.separations[i] * UNITS_PER_METRE, other,
                           other->AttachedRigidbody()});
        }
    }
}

}  // namespace stackora
