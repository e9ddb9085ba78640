// The world as the game meets it: units, resting heights, concave shapes and
// bodies (static ones too) moved by code.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/app/Engine.h"
#include "engine/core/Polygon.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "physics_fixture.h"

using namespace stackora;
using namespace stackora::physics_scenes;

namespace {

// Box2D keeps a skin of 1 unit (0.01 m) round every polygon and lets touching
// skins overlap by half a unit (its linear slop): resting shapes sit 1.5 units
// apart, give or take what the solver leaves.
constexpr float REST_GAP = 1.5f;
constexpr float REST_TOLERANCE = 0.5f;

class PhysicsWorldTest : public PhysicsTest {
protected:
    // Where a 60 x 60 box dropped onto (x, y + 300) comes to rest.
    float DropBoxOnto(Vec2 at) {
        SceneObject* box = MakeBox(scene, "probe", {at.x, at.y + 300}, {60, 60});
        RunSteps(60);
        float y = box->transform.GetPosition().y;
        scene.Destroy(box);
        RunSteps(1);
        return y;
    }
    float LowestPointY(SceneObject* object) {
        float lowest = 1e9f;
        for (Vec2 p : object->GetComponent<PolygonCollider2D>()->GetPoints())
            lowest = std::min(lowest, object->transform.TransformPoint(p).y);
        return lowest;
    }
};

TEST_F(PhysicsWorldTest, FreeMotionIsInUnitsAndDegrees) {
    struct Case {
        const char* name;
        Vec2 gravity, velocity;
        float angularVelocity;
        Vec2 expectedPosition, expectedVelocity;
        float expectedRotation;
    };
    // Box2D integrates velocity first, then position: after n steps of h,
    // y = v*t + g*h*h*n*(n+1)/2.
    const Case cases[] = {
        {"falls under gravity", {0, -981}, {0, 0}, 0, {0, -981 * 0.0004f * 1275}, {0, -981}, 0},
        {"coasts and spins", {0, 0}, {300, -100}, 90, {300, -100}, {300, -100}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        physics.SetGravity(c.gravity);
        EXPECT_NEAR(physics.GetGravity().y, c.gravity.y, 1e-3f);
        SceneObject* box = MakeBox(scene, c.name, {0, 0}, {100, 100});
        auto* body = box->GetComponent<Rigidbody2D>();
        body->SetAngularDrag(0);
        body->SetVelocity(c.velocity);
        body->SetAngularVelocity(c.angularVelocity);
        RunSteps(50);
        EXPECT_NEAR(box->transform.GetPosition().x, c.expectedPosition.x, 0.5f);
        EXPECT_NEAR(box->transform.GetPosition().y, c.expectedPosition.y, 0.5f);
        EXPECT_NEAR(box->transform.GetRotation(), c.expectedRotation, 0.1f);
        EXPECT_NEAR(body->GetVelocity().x, c.expectedVelocity.x, 0.1f);
        EXPECT_NEAR(body->GetVelocity().y, c.expectedVelocity.y, 0.1f);
        EXPECT_NEAR(body->GetAngularVelocity(), c.angularVelocity, 0.01f);
        // The values of the last step's start: one step of gravity less.
        EXPECT_NEAR(body->velocityBeforeStep.y, c.expectedVelocity.y - c.gravity.y * Time::FIXED_STEP, 0.1f);
        EXPECT_NEAR(body->angularVelocityBeforeStep, c.angularVelocity, 0.01f);
        scene.Destroy(box);
    }
}

TEST_F(PhysicsWorldTest, BoxRestsOnPedestalAtItsHeight) {
    struct Case {
        const char* name;
        bool pedestalHasBody;  // a static Rigidbody2D, or a bare collider
        Vec2 boxSize;
        float dropHeight;
    };
    const Case cases[] = {
        {"bare pedestal", false, {100, 100}, 300},
        {"static body pedestal", true, {100, 100}, 300},
        {"flat wide box from high up", false, {300, 60}, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Pedestal top at y = -300.
        SceneObject* pedestal =
            MakeBox(scene, "pedestal", {0, -400}, {600, 200},
                    c.pedestalHasBody ? std::optional(RigidbodyType2D::Static) : std::nullopt);
        SceneObject* box = MakeBox(scene, "box", {20, -300 + c.dropHeight}, c.boxSize);
        RunSteps(150);
        EXPECT_NEAR(box->transform.GetPosition().y, -300 + c.boxSize.y / 2 + REST_GAP, REST_TOLERANCE);
        EXPECT_NEAR(box->transform.GetPosition().x, 20, 0.5f);
        EXPECT_NEAR(DeltaAngle(0, box->transform.GetRotation()), 0, 0.1f);
        EXPECT_NEAR(box->GetComponent<Rigidbody2D>()->GetVelocity().Length(), 0, 1);
        EXPECT_EQ(pedestal->transform.GetPosition(), Vec3(0, -400, 0));
        scene.Destroy(pedestal);
        scene.Destroy(box);
    }
}

TEST_F(PhysicsWorldTest, ConcaveLShapeLandsOnItsLongSideAndHoldsABoxInItsCorner) {
    MakeBox(scene, "ground", {0, -100}, {2000, 200}, std::nullopt);  // top at y = 0
    // Long leg 400 along x, short leg rising 200 at the left end.
    std::vector<Vec2> ell = {{0, 0}, {400, 0}, {400, 80}, {80, 80}, {80, 200}, {0, 200}};
    SceneObject* shape = MakeShape(scene, "ell", {-200, 150}, ell, RigidbodyType2D::Dynamic, 15);
    auto* collider = shape->GetComponent<PolygonCollider2D>();
    EXPECT_GE(collider->FixtureCount(), 2);
    RunSteps(150);

    EXPECT_NEAR(DeltaAngle(0, shape->transform.GetRotation()), 0, 0.5f);
    EXPECT_NEAR(LowestPointY(shape), REST_GAP, REST_TOLERANCE);
    std::vector<ContactPoint2D> contacts = collider->GetContacts(10);
    ASSERT_GE(contacts.size(), 2u);
    for (const ContactPoint2D& p : contacts) {
        EXPECT_EQ(p.otherCollider->Object().Name(), "ground");
        EXPECT_EQ(p.otherRigidbody, nullptr);
        EXPECT_NEAR(p.point.y, 0.75f, 1.0f);  // midway between the two skins
        EXPECT_NEAR(p.normal.x, 0, 1e-3f);
        EXPECT_NEAR(p.normal.y, 1, 1e-3f);
    }

    // A convex outline would hold the box up on its slanted hull.
    Vec2 corner = shape->transform.TransformPoint({240, 80});
    SceneObject* box = MakeBox(scene, "box", {corner.x, 400}, {60, 60});
    RunSteps(100);
    EXPECT_NEAR(box->transform.GetPosition().y, corner.y + 30 + REST_GAP, REST_TOLERANCE);
}

TEST_F(PhysicsWorldTest, KinematicBodyMovedByItsTransformFollowsExactlyAndLeavesOthersAlone) {
    MakeBox(scene, "ground", {0, -550}, {2000, 200}, std::nullopt);  // top at y = -450
    SceneObject* wall = MakeBox(scene, "wall", {0, 100}, {40, 400}, std::nullopt);
    SceneObject* resting = MakeBox(scene, "resting", {300, -350}, {100, 100});
    RunSteps(100);
    auto* restingBody = resting->GetComponent<Rigidbody2D>();
    ASSERT_FALSE(restingBody->IsAwake());
    const Vec3 restingPosition = resting->transform.GetPosition();
    const float restingRotation = resting->transform.GetRotation();

    SceneObject* held = MakeBox(scene, "held", {-300, 100}, {80, 80}, RigidbodyType2D::Kinematic);
    auto* heldBody = held->GetComponent<Rigidbody2D>();
    // Across the wall and past the resting box, 80 units above it, at the frame
    // rate rather than the physics rate, turning as it goes.
    for (int frame = 0; frame <= 60; ++frame) {
        Vec3 target(-300 + frame * 10.0f, 100 + 20 * std::sin(frame * 0.3f), -0.01f);
        float angle = frame * 3.0f;
        held->transform.SetPosition(target);
        held->transform.SetRotation(angle);
        engine.RunFrame(1 / 60.0f, false);
        ASSERT_EQ(held->transform.GetPosition(), target) << "frame " << frame;
        ASSERT_EQ(held->transform.GetRotation(), angle) << "frame " << frame;
        ASSERT_EQ(heldBody->GetVelocity(), Vec2(0, 0)) << "frame " << frame;
    }
    EXPECT_EQ(wall->transform.GetPosition(), Vec3(0, 100, 0));
    EXPECT_EQ(wall->transform.GetRotation(), 0);
    EXPECT_EQ(resting->transform.GetPosition(), restingPosition);
    EXPECT_EQ(resting->transform.GetRotation(), restingRotation);
    EXPECT_FALSE(restingBody->IsAwake());

    // It really is in the world where its transform says: put it into the box.
    held->transform.SetPosition({restingPosition.x - 60, restingPosition.y, 0});
    RunSteps(5);
    EXPECT_GT(resting->transform.GetPosition().x, restingPosition.x + 5);
}

TEST_F(PhysicsWorldTest, LandedTowerStaysExactlyPutUnderFallingShapes) {
    BuildTower(scene, 20, 3);
    std::vector<std::pair<SceneObject*, Vec3>> landed;
    for (int i = 0; i < 20; ++i) {
        SceneObject* o = scene.Find("landed" + std::to_string(i));
        landed.push_back({o, o->transform.GetPosition()});
    }
    auto* firstCollider = scene.Find("falling0")->GetComponent<PolygonCollider2D>();
    bool hitTheTop = false;
    for (int i = 0; i < 200; ++i) {
        RunSteps(1);
        for (const ContactPoint2D& p : firstCollider->GetContacts(4))
            hitTheTop = hitTheTop || p.otherCollider->Object().Name() == "landed19";
    }
    EXPECT_TRUE(hitTheTop);
    for (auto& [object, position] : landed) EXPECT_EQ(object->transform.GetPosition(), position) << object->Name();
}

TEST_F(PhysicsWorldTest, ChildColliderTakesItsOffsetAndTheParentsScale) {
    MakeBox(scene, "ground", {0, -100}, {2000, 200}, std::nullopt);  // top at y = 0
    SceneObject* parent = scene.CreateObject("parent");
    parent->transform.SetPosition({0, 500, 0});
    parent->transform.SetLocalScale({0.5f, 0.5f, 1});
    SceneObject* child = scene.CreateObject("foot", parent);
    child->transform.SetLocalPosition({0, -200, 0});
    // The collider comes first and stands alone; the body added later takes it.
    auto* collider = child->AddComponent<PolygonCollider2D>();
    collider->SetPoints(RectPath({100, 100}));
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    auto* body = parent->AddComponent<Rigidbody2D>();
    EXPECT_EQ(collider->AttachedRigidbody(), body);

    RunSteps(100);
    // The foot is 50 wide and tall, 100 below the parent's origin.
    EXPECT_NEAR(child->transform.GetPosition().y, 25 + REST_GAP, REST_TOLERANCE);
    EXPECT_NEAR(parent->transform.GetPosition().y, 125 + REST_GAP, REST_TOLERANCE);
    for (const ContactPoint2D& p : collider->GetContacts(4)) EXPECT_NEAR(std::abs(p.point.x), 25, 1.5f);
}

TEST_F(PhysicsWorldTest, StaticPiecesFollowCodeThatMovesThemAfterQuietSteps) {
    // Physics looks at a static piece only when its transform says it changed, so
    // nothing here reads the piece's transform between the moves and the drops.
    struct Case {
        const char* name;
        bool staticBody;   // a static Rigidbody2D on the moved object, else a bare collider
        int depth;         // empty objects between the moved object and the collider
        bool wasDynamic;   // a falling body frozen into the tower
    };
    const Case cases[] = {
        {"static body", true, 0, false},
        {"bare collider", false, 0, false},
        {"bare collider under a moved parent", false, 1, false},
        {"bare collider under a moved grandparent", false, 2, false},
        {"static body on the parent of its collider", true, 1, false},
        {"body frozen static after falling", true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* mover = scene.CreateObject("mover");
        if (c.staticBody)
            mover->AddComponent<Rigidbody2D>()->SetBodyType(c.wasDynamic ? RigidbodyType2D::Dynamic
                                                                          : RigidbodyType2D::Static);
        SceneObject* holder = mover;
        for (int i = 0; i < c.depth; ++i) holder = scene.CreateObject("level", holder);
        holder->AddComponent<PolygonCollider2D>()->SetPoints(RectPath({300, 100}));
        if (c.wasDynamic) {
            RunSteps(10);
            mover->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        }
        RunSteps(100);

        // Moved twice before a step: the second move finds the transform dirty already.
        mover->transform.SetPosition({600, 0, 0});
        mover->transform.SetPosition({-600, 0, 0});
        EXPECT_NEAR(DropBoxOnto({-600, 50}), 50 + 30 + REST_GAP, REST_TOLERANCE);

        // Moved and widened after more quiet steps; the box lands where only the wider piece reaches.
        RunSteps(50);
        mover->transform.SetPosition({600, -200, 0});
        mover->transform.SetLocalScale({2, 1, 1});
        EXPECT_NEAR(DropBoxOnto({850, -150}), -150 + 30 + REST_GAP, REST_TOLERANCE);

        EXPECT_EQ(mover->transform.GetPosition(), Vec3(600, -200, 0));
        scene.Destroy(mover);
        RunSteps(1);
    }
}

TEST_F(PhysicsWorldTest, StaticPiecesChangedAndRemovedBeforeTheNextStep) {
    MakeBox(scene, "ground", {0, -550}, {3000, 200}, std::nullopt);  // top at -450
    SceneObject* removed = MakeBox(scene, "removed", {-400, 0}, {200, 100}, RigidbodyType2D::Static);
    SceneObject* disabled = MakeBox(scene, "disabled", {0, 0}, {200, 100}, std::nullopt);
    SceneObject* released = MakeBox(scene, "released", {400, 0}, {200, 100}, RigidbodyType2D::Static);
    auto* disabledCollider = disabled->GetComponent<PolygonCollider2D>();
    const int bodies = physics.BodyCount();
    RunSteps(20);

    // Each moved, then taken out of the still world in another way before it steps.
    removed->transform.SetPosition({-400, 100, 0});
    scene.Destroy(removed);
    disabled->transform.SetPosition({0, 100, 0});
    disabledCollider->SetEnabled(false);
    released->transform.SetPosition({600, 100, 0});
    released->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);
    RunSteps(60);
    EXPECT_EQ(physics.BodyCount(), bodies - 2);  // the disabled collider's own body goes with its fixtures
    // The released piece fell from where it was moved to, and its transform follows it.
    EXPECT_NEAR(released->transform.GetPosition().x, 600, 0.5f);
    EXPECT_NEAR(released->transform.GetPosition().y, -450 + 50 + REST_GAP, REST_TOLERANCE);

    // Back on, it stands where its transform was left; moved again, it follows.
    disabledCollider->SetEnabled(true);
    EXPECT_NEAR(DropBoxOnto({0, 150}), 150 + 30 + REST_GAP, REST_TOLERANCE);
    disabled->transform.SetPosition({-300, -100, 0});
    EXPECT_NEAR(DropBoxOnto({-300, -50}), -50 + 30 + REST_GAP, REST_TOLERANCE);
}

}  // namespace
