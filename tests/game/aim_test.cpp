/*
 * Plays touches, drags, releases and focus loss into a running game and checks where the shape in
 * hand goes. A touch makes the waiting `spawnedShape` the `currentShape`, a drag moves it
 * sideways, and a release drops it. A drag too far or a loss of focus hands it back, and it glides
 * to the middle. Input is only queued by the helpers, so a Frame has to run before its effect can
 * be checked.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "play_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

class AimTest : public GameTest {
protected:
    // A single known block, 200 units wide, makes the edge and clamp numbers below predictable.
    // The 30 frames let it arrive in the hand before a test touches it.
    void SetUp() override {
        StartRun();
        UseOnlyShape(Play(), "shapes/test_block_200");
        Frames(30);
        shape = Play().spawnedShape.Get();
        ASSERT_NE(shape, nullptr);
    }
    float ShapeX() const { return shape->GetTransform().GetLocalPosition().x; }
    ShapeController* shape = nullptr;
};

TEST_F(AimTest, DraggingMovesTheShapeBetweenTheWallsAndShowsTheAim) {
    Down({-200, 100});  // anywhere on the screen
    Frame();
    EXPECT_EQ(Play().currentShape.Get(), shape);
    // The edges are offsets from the shape's centre: half of 200 on either side.
    EXPECT_FLOAT_EQ(Play().leftEdge, -100);
    EXPECT_FLOAT_EQ(Play().rightEdge, 100);
    struct Case {
        float drag;
        float x;
    };
    // The shape moves by the finger's distance from where it touched down, not to the finger
    // itself. At 385 its right edge stands at 485, the furthest it goes. The last row returns to
    // 0, so distance lost to the clamp does not build up.
    for (const Case& c : std::vector<Case>{{150, 150}, {600, 385}, {-600, -385}, {0, 0}}) {
        Move({-200 + c.drag, 100});
        Frame();
        EXPECT_FLOAT_EQ(ShapeX(), c.x) << "drag " << c.drag;
    }
    // The aim band is as wide as the shape, under it.
    SpriteRenderer* aim = Play().aim.Get();
    ASSERT_NE(aim, nullptr);
    EXPECT_NEAR(aim->GetBounds().Width(), 200, 0.5f);
    EXPECT_NEAR(aim->GetTransform().GetLocalPosition().x, ShapeX(), 1e-3);
    EXPECT_NEAR(aim->GetTransform().GetLocalPosition().y, shape->GetTransform().GetLocalPosition().y - 510, 1e-3);
    // The band fades in, so its final opacity can be checked only after some frames.
    Frames(40);
    EXPECT_NEAR(aim->GetColor().a, 0.25f, 1e-3);
}

TEST_F(AimTest, DraggingTooFarCancelsAndTheShapeGlidesBack) {
    Down({0, 0});
    Frame();
    Move({640, 0});  // the right edge would stand at 740: still held, clamped at 385
    Frame();
    EXPECT_EQ(Play().currentShape.Get(), shape);
    EXPECT_FLOAT_EQ(ShapeX(), 385);
    Move({650, 0});  // beyond 745: cancelled
    Frame();
    EXPECT_EQ(Play().currentShape.Get(), nullptr);
    // The shape is back in its waiting slot at once, while its position still has to glide home.
    EXPECT_EQ(Play().spawnedShape.Get(), shape);
    EXPECT_TRUE(Play().cancelMoving);
    Frames(20);
    EXPECT_FLOAT_EQ(ShapeX(), 0);
    EXPECT_FALSE(Play().cancelMoving);
    // Releasing after a cancel drops nothing; the shape must be touched again.
    Up({650, 0});
    Frame();
    EXPECT_FALSE(shape->spawned);
}

TEST_F(AimTest, ATouchDuringTheGlideBackTakesTheShapeAndLaterSlidesStillComplete) {
    Down({0, 0});
    Frame();
    Move({650, 0});  // cancelled: the shape glides back
    Frame();
    Up({650, 0});
    Frame();
    ASSERT_TRUE(Play().cancelMoving);
    // Taking the shape must also end the glide, or the two would both be moving it.
    Down({0, 0});  // caught half way back
    Frame();
    EXPECT_EQ(Play().currentShape.Get(), shape);
    EXPECT_FALSE(Play().cancelMoving);
    Up({0, 0});
    Frame();
    ASSERT_TRUE(shape->spawned);
    // The next shape, touched while it slides into the hand, is there at full size.
    ASSERT_TRUE(RunUntil([&] { return Play().spawnedShape.Get() != nullptr; }));
    ShapeController* next = Play().spawnedShape.Get();
    // Makes sure the touch below really lands during the slide; on a shape already at rest the
    // test would prove nothing.
    ASSERT_TRUE(engine->Tweens().IsTweening(next->GetTransform()));
    Down({0, 0});
    Frame();
    EXPECT_NEAR(next->GetTransform().GetLocalPosition().y, Play().towerOffsetY + 713, 1e-3);
    EXPECT_FLOAT_EQ(next->GetTransform().GetLocalScale().x, 1);
}

TEST_F(AimTest, TheAimIsHiddenUntilADragBegins) {
    SpriteRenderer* aim = Play().aim.Get();
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(aim->GetColor().a, 0);
    Down({0, 0});
    // No move is sent: holding a finger down is enough to bring the aim up.
    Frames(40);
    EXPECT_NEAR(aim->GetColor().a, 0.25f, 1e-3);
}

TEST_F(AimTest, TouchAndReleaseWithoutMovingDropsStraightDown) {
    // Press and release arrive in the same frame, and the drop must still happen. The touch at x
    // 300 does not pull the shape there; it falls from 0.
    Down({300, -200});
    Up({300, -200});
    Frame();
    EXPECT_TRUE(shape->spawned);
    EXPECT_FLOAT_EQ(ShapeX(), 0);
    EXPECT_EQ(Play().allObjects.back().Get(), &shape->Object());
    EXPECT_EQ(Play().spawnedShape.Get(), nullptr);
    EXPECT_TRUE(RunUntil([&] { return shape->IsConvertedToStatic(); }));
    // The next shape slides into the hand 713 units above the new top.
    ASSERT_TRUE(RunUntil([&] { return Play().spawnedShape && !engine->Tweens().IsTweening(Play().spawnedShape->GetTransform()); }));
    EXPECT_NEAR(Play().spawnedShape->GetTransform().GetLocalPosition().y, Play().towerOffsetY + 713, 1e-3);
}

TEST_F(AimTest, ATouchDuringTheSlideIntoTheHandCompletesIt) {
    Down({0, 0});
    Up({0, 0});
    Frame();
    ASSERT_TRUE(RunUntil([&] { return Play().spawnedShape.Get() != nullptr; }));
    ShapeController* next = Play().spawnedShape.Get();
    ASSERT_TRUE(engine->Tweens().IsTweening(next->GetTransform()));
    Down({0, 0});
    Frame();
    EXPECT_EQ(Play().currentShape.Get(), next);
    // The slide is finished at once, not merely stopped: the checks below find the shape at its
    // final height and scale.
    EXPECT_FALSE(engine->Tweens().IsTweening(next->GetTransform()));
    EXPECT_NEAR(next->GetTransform().GetLocalPosition().y, Play().towerOffsetY + 713, 1e-3);
    EXPECT_FLOAT_EQ(next->GetTransform().GetLocalScale().x, 1);
}

TEST_F(AimTest, LosingFocusWhileDraggingPutsTheShapeBack) {
    engine->GetInput().InjectFocus(false);  // nothing held: nothing happens
    Frame();
    EXPECT_EQ(Play().spawnedShape.Get(), shape);
    EXPECT_FALSE(Play().cancelMoving);

    Down({0, 0});
    Frame();
    Move({200, 0});
    Frame();
    // Losing focus ends the drag without a release, so the shape must go back to the hand and not
    // drop.
    engine->GetInput().InjectFocus(false);
    Frame();
    EXPECT_EQ(Play().currentShape.Get(), nullptr);
    EXPECT_EQ(Play().spawnedShape.Get(), shape);
    Frames(20);
    EXPECT_FLOAT_EQ(ShapeX(), 0);
}

}  // namespace
