// Collision and trigger callbacks: once per collider pair, with the contact
// points and the impact speed, and safe when a callback destroys things.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/app/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "physics_fixture.h"

using namespace stackora;
using namespace stackora::physics_scenes;

namespace {

// Logs what one object is told, in call order: collisions as copies, trigger partners as plain
// pointers that are good only while those colliders live. Tests put one on each side of a pair to
// compare the two views. With onEnter left empty it only records.
struct ContactRecorder : Component {
    std::vector<Collision> collisions;
    std::vector<Collider2D*> triggers;
    std::function<void(ContactRecorder&)> onEnter;  // runs after recording
    void OnCollisionEnter(const Collision& collision) override {
        collisions.push_back(collision);
        // The hook may destroy this component's object, so it comes last: nothing here touches a
        // member once it returns.
        if (onEnter) onEnter(*this);
    }
    void OnTriggerEnter(Collider2D& other) override {
        triggers.push_back(&other);
        if (onEnter) onEnter(*this);
    }
};

// An arch standing on two legs 60 wide, 300 across: three convex pieces, of
// which the two legs touch flat ground.
std::vector<Vec2> ArchPath() {
    // Counterclockwise, with y = 0 at the feet, so an upright arch's y is the height of its feet.
    // The opening runs from x = -90 to 90 and up to y = 100, leaving a beam 60 thick on top.
    return {{-150, 0}, {-90, 0}, {-90, 100}, {90, 100}, {90, 0}, {150, 0}, {150, 160}, {-150, 160}};
}

class PhysicsContactsTest : public PhysicsTest {
protected:
    // Ground with its top at y = 0.
    SceneObject* MakeGround() { return MakeBox(scene, "ground", {0, -100}, {3000, 200}, std::nullopt); }
};

TEST_F(PhysicsContactsTest, MultiFixtureColliderGetsOneEnterPerSideWithAllItsPoints) {
    SceneObject* ground = MakeGround();
    auto* groundLog = ground->AddComponent<ContactRecorder>();
    SceneObject* arch = MakeShape(scene, "arch", {0, 300}, ArchPath());
    auto* archLog = arch->AddComponent<ContactRecorder>();
    auto* archCollider = arch->GetComponent<PolygonCollider2D>();
    auto* archBody = arch->GetComponent<Rigidbody2D>();
    ASSERT_GE(archCollider->FixtureCount(), 3);

    Vec2 bodyVelocityAtEnter;
    archLog->onEnter = [&](ContactRecorder&) { bodyVelocityAtEnter = archBody->GetVelocity(); };
    RunSteps(150);  // lands, settles, falls asleep

    // Two legs land and stay down for the rest of the run, yet each side hears of it once. The
    // sizes are asserted because element 0 is read next.
    ASSERT_EQ(archLog->collisions.size(), 1u);
    ASSERT_EQ(groundLog->collisions.size(), 1u);
    const Collision& hit = archLog->collisions[0];
    EXPECT_EQ(hit.thisCollider, archCollider);
    EXPECT_EQ(hit.otherCollider, ground->GetComponent<PolygonCollider2D>());
    EXPECT_EQ(hit.otherRigidbody, nullptr);
    // Both legs, two points each, on the ground line.
    ASSERT_EQ(hit.contacts.size(), 4u);
    // A multiset keeps repeats, so a corner reported twice would show. Rounding to the nearest ten
    // absorbs small drift: -148.6 becomes -14.86, then -15, then -150.
    std::multiset<int> xs;
    for (const ContactPoint2D& p : hit.contacts) {
        xs.insert(static_cast<int>(std::lround(p.point.x / 10)) * 10);
        EXPECT_NEAR(p.point.y, 0, 2);
        // The normal points from the other collider towards this one: up for the arch, down in the
        // ground's log below.
        EXPECT_NEAR(p.normal.y, 1, 1e-3f);
        EXPECT_EQ(p.otherCollider, hit.otherCollider);
    }
    EXPECT_EQ(xs, (std::multiset<int>{-150, -90, 90, 150}));
    // The impact speed from before the step, not what the contact left of it.
    EXPECT_LT(hit.relativeVelocity.y, -1000);
    // Both values are negative. With an impact at -1200 the body must already be falling slower
    // than 600, so the callback runs after the contact has braked it.
    EXPECT_GT(bodyVelocityAtEnter.y, hit.relativeVelocity.y / 2);

    const Collision& seen = groundLog->collisions[0];
    EXPECT_EQ(seen.thisCollider, hit.otherCollider);
    EXPECT_EQ(seen.otherCollider, archCollider);
    EXPECT_EQ(seen.otherRigidbody, archBody);
    EXPECT_EQ(seen.relativeVelocity, -hit.relativeVelocity);
    ASSERT_EQ(seen.contacts.size(), 4u);
    EXPECT_NEAR(seen.contacts[0].normal.y, -1, 1e-3f);

    EXPECT_EQ(archCollider->GetContacts(10).size(), 4u);
    EXPECT_EQ(archCollider->GetContacts(1).size(), 1u);

    // Only a complete separation allows a new first touch.
    arch->transform.SetPosition({0, 200, 0});
    // The lifted arch lands again, which takes both logs from one to two. Don't use the references
    // hit and seen from here on: the second push_back may move the vectors' storage.
    RunSteps(60);
    EXPECT_EQ(archLog->collisions.size(), 2u);
    EXPECT_EQ(groundLog->collisions.size(), 2u);
}

TEST_F(PhysicsContactsTest, TriggerReportsEachEnteringBodyOnceAndLetsItThrough) {
    SceneObject* water = MakeBox(scene, "water", {0, -150}, {1200, 300}, std::nullopt);
    auto* waterCollider = water->GetComponent<PolygonCollider2D>();
    waterCollider->SetIsTrigger(true);
    auto* waterLog = water->AddComponent<ContactRecorder>();
    // Left starts 200 units lower than right, so it enters first and the order of the water's log
    // is known.
    SceneObject* left = MakeShape(scene, "left", {-250, 300}, ArchPath());
    SceneObject* right = MakeShape(scene, "right", {250, 500}, ArchPath(), RigidbodyType2D::Dynamic, 30);
    auto* leftLog = left->AddComponent<ContactRecorder>();
    auto* rightLog = right->AddComponent<ContactRecorder>();
    RunSteps(60);

    ASSERT_EQ(waterLog->triggers.size(), 2u);
    EXPECT_EQ(waterLog->triggers[0], left->GetComponent<PolygonCollider2D>());
    EXPECT_EQ(waterLog->triggers[1], right->GetComponent<PolygonCollider2D>());
    for (ContactRecorder* log : {leftLog, rightLog}) {
        ASSERT_EQ(log->triggers.size(), 1u);
        EXPECT_EQ(log->triggers[0], waterCollider);
        EXPECT_TRUE(log->collisions.empty());
    }
    EXPECT_TRUE(waterLog->collisions.empty());
    EXPECT_TRUE(waterCollider->GetContacts(10).empty());
    // At y = -500 the left arch has its top at -340, below the water's floor at -300, so it has
    // sunk right through.
    EXPECT_LT(left->transform.GetPosition().y, -500);
    EXPECT_LT(right->transform.GetPosition().y, -500);
}

TEST_F(PhysicsContactsTest, CallbackThatDestroysBothObjectsIsTheOnlyOneToRun) {
    SceneObject* base = MakeBox(scene, "base", {0, -50}, {400, 100}, RigidbodyType2D::Static);
    SceneObject* falling = MakeBox(scene, "falling", {0, 200}, {100, 100});
    int calls = 0;
    // Both objects share this hook and its counter. Whichever hears first destroys the pair, so a
    // second call would mean that a callback still went out after the destruction.
    auto destroyBoth = [&](ContactRecorder& self) {
        ++calls;
        self.GetScene().Destroy(base);
        self.GetScene().Destroy(falling);
    };
    base->AddComponent<ContactRecorder>()->onEnter = destroyBoth;
    falling->AddComponent<ContactRecorder>()->onEnter = destroyBoth;
    const int bodies = physics.BodyCount();

    RunSteps(60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene.Find("base"), nullptr);
    EXPECT_EQ(scene.Find("falling"), nullptr);
    EXPECT_EQ(physics.BodyCount(), bodies - 2);
}

TEST_F(PhysicsContactsTest, BodyRemovedInACallbackLeavesAStaticCollider) {
    MakeGround();
    SceneObject* shape = MakeBox(scene, "shape", {0, 300}, {100, 100});
    auto* collider = shape->GetComponent<PolygonCollider2D>();
    shape->AddComponent<ContactRecorder>()->onEnter = [&](ContactRecorder& self) {
        self.GetScene().Destroy(self.Object().GetComponent<Rigidbody2D>());
        self.onEnter = nullptr;
    };
    RunSteps(30);
    EXPECT_EQ(shape->GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    EXPECT_EQ(collider->FixtureCount(), 1);
    const Vec3 where = shape->transform.GetPosition();

    // It stays put and still holds up what falls on it.
    SceneObject* box = MakeBox(scene, "box", {where.x, where.y + 300}, {60, 60});
    RunSteps(60);
    EXPECT_EQ(shape->transform.GetPosition(), where);
    // Half of the shape (50), half of the box (30) and the 1.5 gap between resting shapes: a shape
    // at y = 51.5 holds the box at 133.
    EXPECT_NEAR(box->transform.GetPosition().y, where.y + 50 + 30 + 1.5f, 0.5f);
}

}  // namespace
