#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "play_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

class ShapeTest : public GameTest {
protected:
    void SetUp() override { StartRun(); }

    // Drops the shape in hand straight down and counts the physics steps from its
    // first contact until it converts.
    int StepsFromContactToRest(ShapeController& shape) {
        Down({0, 0});
        Up({0, 0});
        Step();
        EXPECT_TRUE(shape.spawned);
        for (int i = 0; i < 500 && !shape.wasCollision; ++i) Step();
        EXPECT_TRUE(shape.wasCollision);
        int steps = 0;
        while (!shape.IsConvertedToStatic() && steps < 2000) {
            Step();
            ++steps;
        }
        return steps;
    }
};

TEST_F(ShapeTest, ALevelShapeOnFlatGroundRestsAtTheSeventhStepAndIsPerfect) {
    UseOnlyShape(Play(), "shapes/test_block_200");
    Frames(30);  // let it slide into the hand
    ShapeController* shape = Play().spawnedShape.Get();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(StepsFromContactToRest(*shape), 7);
    ASSERT_EQ(Play().landings.size(), 1u);
    EXPECT_TRUE(Play().landings[0].perfect);
    EXPECT_EQ(Play().shapesCount, 1);
    EXPECT_EQ(shape->Body()->GetBodyType(), RigidbodyType2D::Static);
    // Resting on the pedestal top (y -380) plus half its height and Box2D's skin.
    EXPECT_NEAR(shape->GetTransform().GetLocalPosition().y, -380 + 50, 3);
    EXPECT_NEAR(Play().towerOffsetY, -380 + 100, 3);
}

TEST_F(ShapeTest, ABouncingShapeIsNotPerfect) {
    UseOnlyShape(Play(), "shapes/test_bouncy_block");
    Frames(30);
    ShapeController* shape = Play().spawnedShape.Get();
    ASSERT_NE(shape, nullptr);
    EXPECT_GT(StepsFromContactToRest(*shape), 12);
    ASSERT_EQ(Play().landings.size(), 1u);
    EXPECT_FALSE(Play().landings[0].perfect);
    EXPECT_EQ(Play().perfectCounter, 0);
}

TEST_F(ShapeTest, AShapeFallingOutOfViewLosesTheRunOnceAndTheFirstIsForgiven) {
    // The first shape thrown past the pedestal costs nothing: the next comes into the hand.
    Frames(30);
    Down({0, 0});
    Frame();
    Move({300, 0});  // beyond the pedestal (which is 480 wide), inside the walls
    Frame();
    Up({300, 0});
    Frame();
    EXPECT_TRUE(RunUntil([&] { return Play().allObjects.size() == 1 && Play().spawnedShape; }, 600));
    EXPECT_EQ(Play().state, GamePlayState::waitInput);
    EXPECT_EQ(Play().shapesCount, 0);
}

TEST_F(ShapeTest, ColourEffectsEndOnTheShapesColour) {
    Frames(30);
    ShapeController* shape = Play().spawnedShape.Get();
    ASSERT_NE(shape, nullptr);
    Color colour = shape->GetColor();
    shape->HighlightToYellow();
    Frames(20);
    EXPECT_NE(shape->Picture()->GetColor(), colour);
    Frames(100);
    EXPECT_EQ(shape->Picture()->GetColor(), colour);
    shape->BlinkGoalReached();
    Frames(60);
    EXPECT_EQ(shape->Picture()->GetColor(), colour);
}

}  // namespace
