/*
 * Checks how a transform derives its world placement from its chain of parents, how reparenting
 * keeps that placement, and how changes reach version readers and listeners. The tests build a
 * small Scene, set local values and read back world ones. Notification depends on order: reading a
 * placement arms the listener, the next change in its chain is reported once, and later changes
 * stay silent until the placement is read again.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

using namespace stackora;

namespace {
// Counts the changes it is told of.
struct ChangeListener : Component {
    int changes = 0;
    // Registering in the constructor means the component is already listening when AddComponent
    // returns.
    ChangeListener() { ListenToTransform(); }
    void OnTransformChanged() override { ++changes; }
};

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Transform, WorldFollowsParentPositionRotationAndScale) {
    Scene scene;
    SceneObject* parent = scene.CreateObject("parent");
    SceneObject* child = scene.CreateObject("child", parent);
    parent->transform.SetLocalPosition({100, 50, 1});
    parent->transform.SetLocalRotation(90);
    parent->transform.SetLocalScale({2, 2, 1});
    child->transform.SetLocalPosition({10, 0, 0.5f});
    // The local offset (10, 0) is scaled by 2 to (20, 0), turned 90 degrees to (0, 20) and added
    // to (100, 50), giving (100, 70). Depth adds up as 1 + 0.5.
    ExpectNear(child->transform.GetPosition(), {100, 70, 1.5f});
    EXPECT_NEAR(child->transform.GetRotation(), 90, 1e-4);
    ExpectNear(child->transform.GetLossyScale(), {2, 2, 1});

    // Moving the parent moves the child's world position.
    parent->transform.SetLocalPosition({0, 0, 0});
    // The child's placement was read just before the move, so a stale result would still say (100,
    // 70).
    ExpectNear(child->transform.GetPosition(), {0, 20, 0.5f});
}

TEST(Transform, SetWorldPositionUnderAParent) {
    Scene scene;
    SceneObject* parent = scene.CreateObject("parent");
    SceneObject* child = scene.CreateObject("child", parent);
    parent->transform.SetLocalPosition({100, 0, 2});
    parent->transform.SetLocalScale({0.5f, 0.5f, 1});
    child->transform.SetPosition({0, 10, 3});
    // The parent's placement is undone: x is (0 - 100) / 0.5 = -200, y is 10 / 0.5 = 20 and z is 3
    // - 2 = 1.
    ExpectNear(child->transform.GetLocalPosition(), {-200, 20, 1});
    ExpectNear(child->transform.GetPosition(), {0, 10, 3});
}

TEST(Transform, ReparentKeepsWorldPlacement) {
    Scene scene;
    SceneObject* a = scene.CreateObject("a");
    SceneObject* b = scene.CreateObject("b");
    SceneObject* o = scene.CreateObject("o", a);
    a->transform.SetLocalPosition({10, 10, 0});
    b->transform.SetLocalPosition({-5, 0, 1});
    b->transform.SetLocalRotation(30);
    o->transform.SetLocalPosition({1, 2, 0});
    o->transform.SetLocalRotation(10);
    // This is (11, 12, 0). To keep it under b, which is moved and turned, SetParent has to rewrite
    // the local values.
    Vec3 before = o->transform.GetPosition();
    o->transform.SetParent(&b->transform);
    ExpectNear(o->transform.GetPosition(), before);
    EXPECT_NEAR(o->transform.GetRotation(), 10, 1e-3);
    EXPECT_EQ(o->Parent(), b);
    EXPECT_EQ(a->Children().size(), 0u);
    // No cycles.
    b->transform.SetParent(&o->transform);
    // o already hangs under b, so the request is refused and b stays a root.
    EXPECT_EQ(b->Parent(), nullptr);
}

TEST(Transform, WorldVersionSeesAncestorChanges) {
    Scene scene;
    SceneObject* a = scene.CreateObject("a");
    SceneObject* o = scene.CreateObject("o", a);
    uint32_t v = o->transform.WorldVersion();
    a->transform.SetLocalPosition({1, 0, 0});
    EXPECT_NE(o->transform.WorldVersion(), v);
    v = o->transform.WorldVersion();
    // A read must not count as a change, or a caller comparing versions would see a new one each
    // time it looked.
    o->transform.GetPosition();
    EXPECT_EQ(o->transform.WorldVersion(), v);
}

// Physics leaves static pieces alone until told; a change it is not told of
// would leave a piece where it was.
TEST(Transform, ListenersHearTheFirstChangeSinceTheirPlacementWasRead) {
    Scene scene;
    SceneObject* root = scene.CreateObject("root");
    SceneObject* mid = scene.CreateObject("mid", root);
    SceneObject* leaf = scene.CreateObject("leaf", mid);
    SceneObject* other = scene.CreateObject("other");
    auto* heard = leaf->AddComponent<ChangeListener>();
    // Arms the listener. Without this read the first move below would have nothing to report
    // against.
    leaf->transform.LocalToWorld();
    ASSERT_EQ(heard->changes, 0);

    root->transform.SetLocalPosition({1, 0, 0});  // two levels up
    EXPECT_EQ(heard->changes, 1);
    root->transform.SetLocalRotation(10);  // not read since: nothing new to tell
    // The leaf's own change is silent too, since the root's earlier change has not been read yet.
    leaf->transform.SetLocalScale({2, 2, 1});
    EXPECT_EQ(heard->changes, 1);

    leaf->transform.GetPosition();
    mid->transform.SetLocalPosition({0, 5, 0});
    EXPECT_EQ(heard->changes, 2);

    // Reading an ancestor is not reading the leaf; reading the leaf reads its ancestors.
    mid->transform.GetPosition();
    root->transform.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(heard->changes, 2);
    leaf->transform.GetRotation();
    root->transform.SetLocalPosition({3, 0, 0});
    EXPECT_EQ(heard->changes, 3);

    leaf->transform.GetPosition();
    // Changing the parent counts as a change even though SetParent keeps the world placement.
    leaf->transform.SetParent(&other->transform);
    EXPECT_EQ(heard->changes, 4);
    leaf->transform.GetPosition();
    root->transform.SetLocalPosition({4, 0, 0});  // no longer an ancestor
    other->transform.SetLocalRotation(45);
    EXPECT_EQ(heard->changes, 5);
}

TEST(Transform, TurningAboutTheVerticalAxisNarrows) {
    Scene scene;
    SceneObject* o = scene.CreateObject("o");
    o->transform.SetLocalEulerAngles({0, 60, 0});
    // cos 60 is 0.5, so the width seen from the front halves and x = 10 lands at 5, while y is
    // untouched.
    EXPECT_NEAR(o->transform.GetLossyScale().x, 0.5f, 1e-4);
    EXPECT_NEAR(o->transform.TransformPoint({10, 10}).x, 5, 1e-3);
    EXPECT_NEAR(o->transform.TransformPoint({10, 10}).y, 10, 1e-3);
}

TEST(Transform, MirroredScaleKeepsItsSign) {
    Scene scene;
    SceneObject* o = scene.CreateObject("o");
    o->transform.SetLocalScale({-1, 1, 1});
    // A scale taken from the length of the x axis alone would come out as +1 and lose the
    // mirroring.
    EXPECT_EQ(o->transform.GetLossyScale().x, -1);
    EXPECT_NEAR(o->transform.TransformPoint({10, 0}).x, -10, 1e-4);
}
