// The first-run tutorial over the first run (started by a tap on the main menu): its 3 s
// guard, the touch below the middle that ends it and already aims, the shade above the
// middle, and where the shade lies.

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/menus/TutorialAnimationState.h"
#include "screen_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

class TutorialTest : public ScreenTest {
protected:
    void SetUp() override {
        keepTutorial = true;
        StartRun();
    }
    TutorialAnimationState* Tutorial() { return dynamic_cast<TutorialAnimationState*>(Manager().GetTopState()); }
    void Touch(Vec2 pos) {
        Down(pos);
        Frame();
    }
};

TEST_F(TutorialTest, ALowerTouchIsIgnoredForThreeSecondsThenEndsTheTutorialAndAims) {
    ASSERT_NE(Tutorial(), nullptr) << "a first launch's first run starts with the tutorial";
    ASSERT_NE(Play().spawnedShape.Get(), nullptr);
    RunFor(2.8f);
    Touch({100, -400});
    Up({100, -400});
    Frame();
    ASSERT_NE(Tutorial(), nullptr);
    EXPECT_EQ(Play().currentShape.Get(), nullptr) << "nothing is picked up";

    RunFor(0.3f);
    Touch({100, -400});
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState"}));
    ASSERT_NE(Play().currentShape.Get(), nullptr) << "the same touch picked up the shape";
    Move({250, -400});
    Frame();
    EXPECT_NEAR(Play().currentShape->GetTransform().GetLocalPosition().x, 150, 1e-3f) << "and drags it";
}

TEST_F(TutorialTest, AnUpperTouchDarkensTheUpperHalfForAMoment) {
    TutorialAnimationState* tutorial = Tutorial();
    ASSERT_NE(tutorial, nullptr);
    SpriteRenderer* shade = tutorial->shader.Get();
    // Over the upper half, from the goal line up, in front of the overlay's pictures.
    Rect covered = shade->GetBounds();
    EXPECT_NEAR(covered.Width(), 1000, 0.1f);
    EXPECT_NEAR(covered.Height(), WKConstants::SCREEN_HEIGHT / 2, 0.1f);
    EXPECT_NEAR(covered.yMin, Play().goalLine->GetTransform().GetLocalPosition().y, 0.1f);
    EXPECT_EQ(shade->GetColor(), Color::Black().WithAlpha(0));

    RunFor(3.1f);
    Touch({0, 300});
    RunFor(0.4f);
    EXPECT_NEAR(shade->GetColor().a, 0.65f, 1e-3f);
    EXPECT_EQ(Tutorial(), tutorial) << "the tutorial stays";
    EXPECT_EQ(Play().currentShape.Get(), nullptr);
    RunFor(1.5f);
    EXPECT_NEAR(shade->GetColor().a, 0, 1e-3f);
}

TEST_F(TutorialTest, TheHandShowsTheGestureEverySixSeconds) {
    TutorialAnimationState* tutorial = Tutorial();
    ASSERT_NE(tutorial, nullptr);
    SpriteRenderer* hand = tutorial->hand.Get();
    EXPECT_EQ(hand->GetColor().a, 0) << "nothing in the first second";
    for (float cycleStart : {1.0f, 7.0f}) {
        SCOPED_TRACE(cycleStart);
        RunFor(cycleStart + 2.6f - tutorial->liveTime);  // the drag is done, the finger still down
        EXPECT_EQ(hand->GetColor().a, 1);
        EXPECT_NEAR(hand->GetTransform().GetLocalPosition().x, 130, 1);
        EXPECT_NEAR(tutorial->shape->GetTransform().GetLocalPosition().x, -100, 1) << "moved as far as the hand";
        RunFor(1.7f);  // let go: the shape has dropped and both have faded
        EXPECT_NEAR(tutorial->shape->GetTransform().GetLocalPosition().y, -394, 1e-3f);
        EXPECT_EQ(hand->GetColor().a, 0);
    }
}

}  // namespace
