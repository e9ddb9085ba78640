// Rigidbody2D and collider settings that change what happens: enabling,
// activity, scale, mass, materials, and bad values.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "physics_fixture.h"

using namespace stackora;
using namespace stackora::physics_scenes;

namespace {

// Each test builds boxes with MakeBox, changes one setting, runs fixed steps and checks where the
// boxes end up, how many fixtures they have and how many first touches were counted. A resting box
// sits this gap above what carries it, so a 100-unit box on ground whose top is at 0 has its
// centre at 51.5. Many settings rebuild fixtures, and the tests watch for what a rebuild could
// lose: the mass, the velocity or the fact that two boxes already touch. The last test feeds in
// bad values and checks the log and the fallback.
constexpr float REST_GAP = 1.5f;  // Box2D's polygon skins, see physics_world_test

// Counts first touches only. A contact that is dropped and made again raises the count, which is
// how the tests below see that a rebuild has broken it.
struct EnterCounter : Component {
    int collisions = 0;
    void OnCollisionEnter(const Collision&) override { ++collisions; }
};

class PhysicsComponentsTest : public PhysicsTest {
protected:
    float Y(SceneObject* object) { return object->transform.GetPosition().y; }
};

TEST_F(PhysicsComponentsTest, DisabledColliderLetsGoAndComesBackWhenEnabled) {
    SceneObject* platform = MakeBox(scene, "platform", {0, -50}, {400, 100}, std::nullopt);  // top at 0
    auto* platformCollider = platform->GetComponent<PolygonCollider2D>();
    auto* platformLog = platform->AddComponent<EnterCounter>();
    SceneObject* first = MakeBox(scene, "first", {0, 200}, {100, 100});
    RunSteps(100);
    // The box has to be asleep first, since Box2D doesn't move sleeping bodies: one that wasn't
    // woken would hang in the air after its support is gone.
    ASSERT_FALSE(first->GetComponent<Rigidbody2D>()->IsAwake());
    EXPECT_EQ(platformLog->collisions, 1);

    platformCollider->SetEnabled(false);
    // The fixture goes at once, inside the call, without waiting for a step.
    EXPECT_EQ(platformCollider->FixtureCount(), 0);
    RunSteps(30);
    EXPECT_LT(Y(first), -300);  // the sleeping box was woken and fell through

    platformCollider->SetEnabled(true);
    EXPECT_EQ(platformCollider->FixtureCount(), 1);
    SceneObject* second = MakeBox(scene, "second", {0, 200}, {100, 100});
    RunSteps(60);
    EXPECT_NEAR(Y(second), 50 + REST_GAP, 0.5f);
    // One touch from each box: switching the collider back on adds none for the first box, which
    // is far below by then.
    EXPECT_EQ(platformLog->collisions, 2);
    EXPECT_LT(Y(first), -1000);  // already below when the platform came back
}

TEST_F(PhysicsComponentsTest, BodyFollowsItsObjectsActiveState) {
    SceneObject* box = MakeBox(scene, "box", {0, 0}, {100, 100});
    auto* body = box->GetComponent<Rigidbody2D>();
    auto* collider = box->GetComponent<PolygonCollider2D>();
    RunSteps(10);
    // The velocity after ten steps of falling, kept to show that switching off and on pauses the
    // body instead of starting it from rest.
    const Vec2 velocity = body->GetVelocity();
    const float y = Y(box);

    box->SetActive(false);
    RunSteps(10);
    EXPECT_EQ(Y(box), y);
    EXPECT_EQ(collider->FixtureCount(), 0);

    box->SetActive(true);
    EXPECT_EQ(collider->FixtureCount(), 1);
    EXPECT_EQ(body->GetVelocity(), velocity);
    RunSteps(1);
    // Both terms point down, so the box must drop at least nine tenths of what the saved velocity
    // gives in one step. From rest, it would fall only about a tenth of that.
    EXPECT_LT(Y(box), y + velocity.y * Time::FIXED_STEP * 0.9f);

    // Not simulated: the same standstill with the object active.
    body->SetSimulated(false);
    // Read after simulation is switched off, so any movement in the next ten steps shows up.
    const float held = Y(box);
    RunSteps(10);
    EXPECT_EQ(Y(box), held);
}

TEST_F(PhysicsComponentsTest, ScaleChangeRebuildsTheShapeWithoutANewFirstTouch) {
    MakeBox(scene, "ground", {0, -100}, {2000, 200}, std::nullopt);  // top at 0
    SceneObject* box = MakeBox(scene, "box", {0, 200}, {100, 100});
    auto* log = box->AddComponent<EnterCounter>();
    auto* collider = box->GetComponent<PolygonCollider2D>();
    RunSteps(60);
    ASSERT_NEAR(Y(box), 50 + REST_GAP, 0.5f);

    // Grown in place, the box is pushed out of the ground and rests on it, still touching.
    box->transform.SetLocalScale({2, 2, 1});
    RunSteps(60);
    // Doubling the scale doubles the half height to 100. The centre was at 51.5, so the box began
    // about 48.5 deep in the ground and had to be pushed up to 101.5.
    EXPECT_NEAR(Y(box), 100 + REST_GAP, 0.5f);
    EXPECT_EQ(collider->FixtureCount(), 1);
    // Still the touch from the landing: replacing the fixture under a lasting contact mustn't
    // count as a new one.
    EXPECT_EQ(log->collisions, 1);
    // The contact points lie at the bottom corners of the grown box, 100 to either side, so the
    // collision shape really has the new size.
    for (const ContactPoint2D& p : collider->GetContacts(4)) EXPECT_NEAR(std::abs(p.point.x), 100, 1.5f);

    // Shrunk frame by frame, the way the game tweens a held shape.
    for (int frame = 1; frame <= 20; ++frame) {
        // Runs from 1.925 in the first frame to 0.5 in the twentieth, where the half height is 25.
        float s = 2 - frame * 0.075f;
        box->transform.SetLocalScale({s, s, 1});
        engine.RunFrame(1 / 60.0f, false);
    }
    RunSteps(60);
    EXPECT_NEAR(Y(box), 25 + REST_GAP, 0.5f);
}

TEST_F(PhysicsComponentsTest, BodyTypeChangeKeepsWhatStillTouches) {
    struct Case {
        const char* name;
        RigidbodyType2D upperBefore;
        // Chooses which of the two boxes gets the new type; the touches are counted on the upper
        // one in either case.
        bool changeLower;  // else the upper box changes
        RigidbodyType2D after;
    };
    const Case cases[] = {
        {"the box below freezes into the tower", RigidbodyType2D::Dynamic, true, RigidbodyType2D::Static},
        {"a held box on another is let go", RigidbodyType2D::Kinematic, false, RigidbodyType2D::Dynamic},
    };
    MakeBox(scene, "ground", {0, -100}, {2000, 200}, std::nullopt);  // top at 0
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both boxes start at their resting heights, centres at 51.5 and 153, so there is no fall
        // or impact to disturb the count.
        SceneObject* lower = MakeBox(scene, "lower", {0, 50 + REST_GAP}, {200, 100});
        SceneObject* upper = MakeBox(scene, "upper", {0, 150 + 2 * REST_GAP}, {100, 100}, c.upperBefore);
        auto* upperLog = upper->AddComponent<EnterCounter>();
        RunSteps(60);
        // The touch must have been counted before the type changes; otherwise the same number
        // afterwards would prove nothing.
        ASSERT_EQ(upperLog->collisions, 1);

        (c.changeLower ? lower : upper)->GetComponent<Rigidbody2D>()->SetBodyType(c.after);
        const Vec3 upperAt = upper->transform.GetPosition();
        RunSteps(30);
        EXPECT_EQ(upperLog->collisions, 1);
        EXPECT_NEAR(upper->transform.GetPosition().y, upperAt.y, 0.5f);
        std::vector<ContactPoint2D> contacts = upper->GetComponent<PolygonCollider2D>()->GetContacts(4);
        // Fatal, because the next line reads the first contact.
        ASSERT_FALSE(contacts.empty());
        EXPECT_EQ(contacts[0].otherCollider, lower->GetComponent<PolygonCollider2D>());
        // The next case puts its boxes in the same places, so this pair has to be gone first, and
        // a step is run before going on.
        scene.Destroy(lower);
        scene.Destroy(upper);
        RunSteps(1);
    }
}

TEST_F(PhysicsComponentsTest, MassIsWhatWasSetWhateverTheShapeSize) {
    struct Case {
        const char* name;
        float sizeA, massA, sizeB, massB;
        float scaleB;  // applied after the body exists: the fixtures are rebuilt
        float expectedVelocity;
    };
    // Head-on, no bounce: both end with (mA vA + mB vB) / (mA + mB), vA = 300, vB = -300.
    const Case cases[] = {
        {"equal masses, different sizes", 100, 1, 200, 1, 1, 0},
        {"heavier small box", 200, 1, 100, 3, 1, -150},
        {"heavier big box", 200, 4, 100, 1, 1, 180},
        {"mass kept through a rescale", 100, 1, 100, 3, 2, -150},
    };
    // With no gravity and no ground, the collision is all that changes the velocities.
    physics.SetGravity({0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* a = MakeBox(scene, "a", {-400, 0}, {c.sizeA, c.sizeA});
        // The centres start 800 apart and close at 600 units a second. In the first case 650 units
        // lie between the faces, so the boxes meet after a little over a second, and the 100 steps
        // have to last beyond that.
        SceneObject* b = MakeBox(scene, "b", {400, 0}, {c.sizeB, c.sizeB});
        auto* bodyA = a->GetComponent<Rigidbody2D>();
        auto* bodyB = b->GetComponent<Rigidbody2D>();
        bodyA->SetMass(c.massA);
        bodyB->SetMass(c.massB);
        // Set after the mass on purpose. Box2D by default works out a body's mass from its
        // fixtures, so rebuilding them at twice the size could replace the 3 that was set.
        b->transform.SetLocalScale({c.scaleB, c.scaleB, 1});
        bodyA->SetVelocity({300, 0});
        bodyB->SetVelocity({-300, 0});
        RunSteps(100);
        // For masses 4 and 1 the formula gives (4 * 300 - 1 * 300) / 5 = 180; for 1 and 3 it gives
        // (300 - 900) / 4 = -150. The fourth case expects the same -150 as the second, so the
        // rescale mustn't count.
        EXPECT_NEAR(bodyA->GetVelocity().x, c.expectedVelocity, 3);
        EXPECT_NEAR(bodyB->GetVelocity().x, c.expectedVelocity, 3);
        EXPECT_EQ(bodyB->GetMass(), c.massB);
        scene.Destroy(a);
        scene.Destroy(b);
    }
}

TEST_F(PhysicsComponentsTest, ColliderMaterialWinsOverTheBodysMaterial) {
    auto bouncy = std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{0.4f, 0.8f});
    // Differs from the bouncy one only in the second number, so that number alone decides between
    // the outcomes below.
    auto dead = std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{0.4f, 0.0f});
    struct Case {
        const char* name;
        std::shared_ptr<PhysicsMaterial2D> body, collider;
        bool bounces;
    };
    const Case cases[] = {
        {"no material", nullptr, nullptr, false},
        {"bouncy body", bouncy, nullptr, true},
        {"dead collider on a bouncy body", bouncy, dead, false},
        {"bouncy collider on a dead body", dead, bouncy, true},
    };
    MakeBox(scene, "ground", {0, -100}, {2000, 200}, std::nullopt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* box = MakeBox(scene, "box", {0, 400}, {100, 100});
        box->GetComponent<Rigidbody2D>()->SetSharedMaterial(c.body);
        box->GetComponent<PolygonCollider2D>()->SetSharedMaterial(c.collider);
        float highestAfterLanding = 0;
        bool landed = false;
        for (int i = 0; i < 60; ++i) {
            RunSteps(1);
            // Stays true after the first contact, even while the box is in the air again. Heights
            // before landing mustn't count: the box starts at 400, which would look like a bounce.
            landed = landed || !box->GetComponent<PolygonCollider2D>()->GetContacts(1).empty();
            if (landed) highestAfterLanding = std::max(highestAfterLanding, Y(box));
        }
        EXPECT_TRUE(landed);
        // A box that stays down has its centre near 51.5, so a height above 150 can only come from
        // a real bounce.
        EXPECT_EQ(highestAfterLanding > 150, c.bounces) << highestAfterLanding;
        scene.Destroy(box);
    }
}

TEST_F(PhysicsComponentsTest, BadValuesAreLoggedAndSafelyIgnored) {
    // There is nothing under the box and no step runs in the loop except the refused one, so it
    // stays at 0 until the end.
    SceneObject* box = MakeBox(scene, "box", {0, 0}, {100, 100});
    auto* body = box->GetComponent<Rigidbody2D>();
    auto* collider = box->GetComponent<PolygonCollider2D>();
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* logged;
        std::function<bool()> fellBack;
    };
    // All cases act on the same box and world, and what they change stays: the path cases leave
    // the collider without fixtures, and the iteration count stays at 1. Each fallback is
    // therefore checked right after its own call.
    const Case cases[] = {
        {"negative mass", [&] { body->SetMass(-2); }, "mass must be positive", [&] { return body->GetMass() == 1; }},
        {"negative drag", [&] { body->SetAngularDrag(-1); }, "angular drag must be 0 or more",
         [&] { return body->GetAngularDrag() == 0; }},
        {"velocity not a number", [&] { body->SetVelocity({NaN, 0}); }, "velocity must be finite",
         [&] { return body->GetVelocity().x == 0; }},
        {"two-point path", [&] { collider->SetPoints({{0, 0}, {50, 50}}); }, "a shape needs 3",
         [&] { return collider->FixtureCount() == 0; }},
        {"point not a number", [&] { collider->SetPoints({{0, 0}, {50, NaN}, {0, 50}}); }, "not a number",
         [&] { return collider->FixtureCount() == 0; }},
        {"crossed outline", [&] { collider->SetPoints({{0, 0}, {100, 100}, {100, 0}, {0, 100}}); }, "crosses itself",
         [] { return true; }},
        {"missing path", [&] { collider->GetPath(3); }, "no path 3", [&] { return collider->GetPath(3).empty(); }},
        {"zero iterations", [&] { physics.SetVelocityIterations(0); }, "at least 1",
         [&] { return physics.GetVelocityIterations() == 1; }},
        {"gravity not a number", [&] { physics.SetGravity({0, NaN}); }, "gravity must be finite",
         [&] { return physics.GetGravity().y == GAME_GRAVITY.y; }},
        {"step not a number", [&] { physics.Step(NaN); }, "step of", [&] { return Y(box) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        c.act();
        // Has to come before the fallback check, because the one for the missing path calls
        // GetPath(3) again and may log a second time.
        EXPECT_EQ(log.Count(c.logged), 1) << log.Joined();
        EXPECT_TRUE(c.fellBack());
    }
    // Still a working world.
    collider->SetPoints(RectPath({100, 100}));
    RunSteps(5);
    // After all those refusals the box has a proper shape again and falls, so no bad number has
    // stayed behind in the body or in the gravity.
    EXPECT_LT(Y(box), 0);
}

}  // namespace
