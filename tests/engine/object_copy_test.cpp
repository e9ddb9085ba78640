// Copies of existing objects: the whole tree with its settings, references pointed
// into the copy, engine components with resources of their own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/ObjectCopy.h"
#include "engine/resources/ObjectPool.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "physics_fixture.h"
#include "prefab_test_components.h"

using namespace stackora;
using namespace stackora::test;

namespace stackora::test {
// A marker that refuses copies.
struct TestUncopyableMarker : TestMarker {
    // Declaring any copy constructor, even a deleted one, removes the implicit default
    // constructor, and AddComponent<TestUncopyableMarker>() still has to create one without
    // arguments.
    TestUncopyableMarker() = default;
    // The deleted copy is the whole point of the type: CopyObject has to notice it, log it and go
    // on without the component.
    TestUncopyableMarker(const TestUncopyableMarker&) = delete;
};
STACKORA_COMPONENT(TestUncopyableMarker, TestMarker);
}  // namespace stackora::test

namespace {

// Same names, layers, active flags and local placement, all the way down.
void ExpectSameTree(const SceneObject& original, const SceneObject& copy) {
    // Traces from the recursive calls stack up, so a failure deep in the tree shows the path of
    // each object above it.
    SCOPED_TRACE(original.Path());
    EXPECT_NE(&original, &copy);
    EXPECT_EQ(copy.Name(), original.Name());
    EXPECT_EQ(copy.Layer(), original.Layer());
    EXPECT_EQ(copy.ActiveSelf(), original.ActiveSelf());
    EXPECT_EQ(copy.transform.GetLocalPosition(), original.transform.GetLocalPosition());
    EXPECT_EQ(copy.transform.GetLocalEulerAngles(), original.transform.GetLocalEulerAngles());
    EXPECT_EQ(copy.transform.GetLocalScale(), original.transform.GetLocalScale());
    // Only the number of components is compared here; their settings are checked by the tests that
    // know the types.
    EXPECT_EQ(copy.Components().size(), original.Components().size());
    // Fatal on purpose: the loop below indexes both lists with one counter and would run past the
    // shorter one.
    ASSERT_EQ(copy.Children().size(), original.Children().size());
    for (size_t i = 0; i < copy.Children().size(); ++i) ExpectSameTree(*original.Children()[i], *copy.Children()[i]);
}

// Gives each test a fresh scene with two empty objects: one to hold originals and one that lies
// outside them, used both as a parent for copies and as a target for references. The order of the
// members matters, since resources is built from paths and the two objects are created in scene.
class ObjectCopyTest : public ::testing::Test {
protected:
    AssetPaths paths{{STACKORA_TEST_ASSETS_DIR}};
    Resources resources{paths};
    Scene scene;
    SceneObject* holder = scene.CreateObject("holder");
    SceneObject* elsewhere = scene.CreateObject("elsewhere");
};

TEST_F(ObjectCopyTest, CopiesTheTreeAndPointsItsReferencesIntoTheCopy) {
    SceneObject* tower = resources.Instantiate("prefabs/loader/tower", holder);
    ASSERT_NE(tower, nullptr);
    auto* probe = tower->GetComponent<TestProbe>();
    probe->count = 42;  // changed since it was built: the copy takes it as it is now
    // Becomes the fourth target, after the three from the prefab. It lies outside the tower, so it
    // is the one reference that must not be redirected.
    probe->targets.push_back(Ref<SceneObject>(elsewhere));

    // The new parent is also the target of that outside reference, which shows that being near the
    // copy doesn't get a reference changed.
    SceneObject* copy = CopyObject(*tower, elsewhere);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), elsewhere);
    ExpectSameTree(*tower, *copy);

    auto* copied = copy->GetComponent<TestProbe>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->count, 42);
    EXPECT_EQ(copied->label, "hello");
    EXPECT_EQ(copied->mood, Mood::busy);
    EXPECT_EQ(copied->tints, probe->tints);
    // References into the original now point at the copies; one outside stays.
    EXPECT_EQ(copied->target.Get(), copy->FindChild("panel/score"));
    EXPECT_EQ(copied->self.Get(), copy);
    EXPECT_EQ(copied->rootRef.Get(), copy);
    EXPECT_EQ(copied->marker.Get(), copy->FindChild("panel/score")->GetComponent<TestMarker>());
    EXPECT_EQ(copied->special.Get(), copy->FindChild("panel/score")->GetComponent<TestSpecialMarker>());
    ASSERT_EQ(copied->markers.size(), 3u);
    // References in a list are redirected one by one, including those that lead to nested objects.
    EXPECT_EQ(&copied->markers[1]->Object(), copy->FindChild("panel/badge_root/icon"));
    ASSERT_EQ(copied->targets.size(), 4u);
    EXPECT_EQ(copied->targets[1].Get(), copy->FindChild("panel/score/leaf"));
    EXPECT_EQ(copied->targets[3].Get(), elsewhere);
    // Awake ran once the copy was whole, with the references already set.
    EXPECT_EQ(copied->awakeCalls, probe->awakeCalls + 1);
    // The probe notes its target during Awake. Had Awake run before the references were
    // redirected, this would be the original's panel/score or nothing.
    EXPECT_EQ(copied->targetAtAwake, copy->FindChild("panel/score"));
    // The original is untouched.
    EXPECT_EQ(probe->target.Get(), tower->FindChild("panel/score"));

    // Copies are new objects: they start and update like any other.
    int originalUpdates = probe->updates, copyUpdates = copied->updates;
    scene.RunUpdate(0.1f);
    EXPECT_EQ(probe->updates, originalUpdates + 1);
    EXPECT_EQ(copied->updates, copyUpdates + 1);
}

TEST_F(ObjectCopyTest, LeavesOutWhatCantBeCopiedWithOneLineEach) {
    SceneObject* original = scene.CreateObject("original", holder);
    auto* probe = original->AddComponent<TestProbe>();
    SceneObject* child = scene.CreateObject("child", original);
    // Points at a component that can't come along, to see what the copied reference holds when its
    // target has no counterpart.
    probe->marker = Ref<TestMarker>(child->AddComponent<TestUncopyableMarker>());
    child->AddComponent<ObjectPool>();
    child->AddComponent<TestMarker>()->tag = "kept";

    LogCapture log;
    // The copy becomes a child of the object being copied, so a walk over the live child list
    // could meet the copy itself and never end.
    SceneObject* copy = CopyObject(*original, original);  // under itself: copied once, not again and again
    EXPECT_EQ(log.Lines().size(), 2u) << log.Joined();
    EXPECT_EQ(log.Count("holder/original/child: component TestUncopyableMarker can't be copied"), 1);
    EXPECT_EQ(log.Count("holder/original/child: component ObjectPool can't be copied"), 1);

    ASSERT_EQ(copy->Children().size(), 1u);
    SceneObject* copiedChild = copy->Children()[0].get();
    // Of the child's three components only the plain TestMarker remains, so the lookup by that
    // type below can't find the uncopyable one derived from it.
    ASSERT_EQ(copiedChild->Components().size(), 1u);
    EXPECT_EQ(copiedChild->GetComponent<TestMarker>()->tag, "kept");
    EXPECT_FALSE(copy->GetComponent<TestProbe>()->marker) << "its target was left out";
    // The new child belongs to the original alone; the copy was seen above with just one child.
    EXPECT_EQ(original->Children().size(), 2u);  // the child and the copy
}

class ObjectCopyPhysicsTest : public physics_scenes::PhysicsTest {};

TEST_F(ObjectCopyPhysicsTest, ACopiedBodyHasABox2DBodyOfItsOwn) {
    SceneObject* original = physics_scenes::MakeBox(scene, "box", {0, 0}, {100, 100});
    auto* body = original->GetComponent<Rigidbody2D>();
    body->SetMass(3);
    original->GetComponent<PolygonCollider2D>()->SetIsTrigger(true);
    // Gives the body a speed other than zero, so that the equal velocities below mean it was
    // copied.
    RunSteps(5);  // falling

    SceneObject* copy = CopyObject(*original, nullptr);
    auto* copiedBody = copy->GetComponent<Rigidbody2D>();
    auto* copiedCollider = copy->GetComponent<PolygonCollider2D>();
    ASSERT_NE(copiedBody, nullptr);
    ASSERT_NE(copiedCollider, nullptr);
    EXPECT_EQ(copiedBody->GetMass(), 3);
    EXPECT_EQ(copiedBody->GetVelocity().y, body->GetVelocity().y);
    EXPECT_TRUE(copiedCollider->IsTrigger());
    EXPECT_EQ(copiedCollider->GetPoints(), original->GetComponent<PolygonCollider2D>()->GetPoints());

    // Taken before the original goes. If the copy shared the original's Box2D body, destroying
    // that one would leave it without fixtures or motion.
    float copiedAt = copy->transform.GetPosition().y;
    scene.Destroy(original);
    RunSteps(5);
    EXPECT_GT(copiedCollider->FixtureCount(), 0);
    EXPECT_LT(copy->transform.GetPosition().y, copiedAt) << "it falls on by itself";
}

}  // namespace
