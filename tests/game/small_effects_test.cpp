/*
 * Steps effect components frame by frame and reads back the picture, scale, rotation, colour or
 * fill they produce. Most tests attach one effect to a fresh element; the sparkle is made by a
 * function that adds its own child object. Expected values follow from elapsed time: a default
 * frame is a sixtieth of a second, so 30 frames are half a second. Where an effect ends by itself,
 * the tests also check what it leaves on its object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/gui/BlinkEffect.h"
#include "game/gui/CiclularProgress.h"
#include "game/gui/Jellier.h"
#include "game/gui/Rotate.h"
#include "game/gui/SceneObjectRotate.h"
#include "game/gui/WKFrameAnimation.h"
#include "gui_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

class EffectsTest : public GuiTest {
protected:
    // Four pictures, 0.1 s each; the first frame after this one starts it.
    WKFrameAnimation* FlipBook(bool loop) {
        SceneObject* o = Element(true, false);
        auto* animation = o->AddComponent<WKFrameAnimation>();
        animation->frames = {"test/square", "test/disc", "test/wide", "test/badge"};
        animation->frameTime = 0.1f;
        animation->loop = loop;
        return animation;
    }
    // The pictures shown after each of `frames` frames of `dt`.
    std::vector<std::string> Shown(WKFrameAnimation& animation, int frames, float dt = 0.1f) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            Frame(dt);
            // Read after the frame has run, so the list begins with the result of the first step,
            // not with the picture shown before the call.
            shown.push_back(animation.currentSprite->GetPicture());
        }
        return shown;
    }
};

using Pictures = std::vector<std::string>;

TEST_F(EffectsTest, AFrameAnimationStopsOnItsLastPictureUnlessItLoops) {
    WKFrameAnimation* once = FlipBook(false);
    // The first frame shows picture 0 and already collects 0.1 s towards the next.
    EXPECT_EQ(Shown(*once, 6), (Pictures{"test/disc", "test/wide", "test/badge", "test/badge", "test/badge",
                                         "test/badge"}));
    EXPECT_TRUE(once->paused);
    EXPECT_EQ(once->stopFrame, 3);
    // Play resumes on the stop picture, so the next step pauses it again.
    once->Play();
    EXPECT_EQ(Shown(*once, 2), (Pictures{"test/badge", "test/badge"}));
    EXPECT_TRUE(once->paused);

    WKFrameAnimation* looping = FlipBook(true);
    Frame();  // started
    looping->SetFramesIntervals(1, 2);
    // The range wraps from its stop picture to its start picture, not to picture 0: from 1 the
    // steps give 2, 1, 2, 1.
    looping->GotoAndPlay(1, 2);
    EXPECT_EQ(Shown(*looping, 4), (Pictures{"test/wide", "test/disc", "test/wide", "test/disc"}));
}

TEST_F(EffectsTest, AFrameAnimationAdvancesAtMostOnePicturePerFrame) {
    WKFrameAnimation* animation = FlipBook(false);
    // Each 0.1 s frame now covers ten picture times, yet only one picture may pass. Without that
    // limit the first frame would already run to the end, and disc and wide would never be seen.
    animation->frameTime = 0.01f;
    EXPECT_EQ(Shown(*animation, 3, 0.1f), (Pictures{"test/disc", "test/wide", "test/badge"}));
}

TEST_F(EffectsTest, GotoAndStopHoldsAPictureAndBadIndicesPause) {
    WKFrameAnimation* animation = FlipBook(true);
    Frame();
    // Holding wins over looping: three picture times pass and picture 2 stays.
    animation->GotoAndStop(2);
    EXPECT_EQ(Shown(*animation, 3), (Pictures{"test/wide", "test/wide", "test/wide"}));
    // With no stop index given, the stop becomes the last picture, index 3 of four.
    animation->GotoAndPlay(0);
    EXPECT_EQ(animation->stopFrame, 3);
    EXPECT_EQ(Shown(*animation, 1), (Pictures{"test/disc"}));

    LogCapture log;
    // Valid indices here are 0 to 3. A bad one logs once and pauses, leaving the picture already
    // shown, disc, in place.
    animation->GotoAndPlay(7);
    EXPECT_TRUE(animation->paused);
    EXPECT_EQ(log.Count("no picture 7 of 4; paused"), 1);
    EXPECT_EQ(Shown(*animation, 2), (Pictures{"test/disc", "test/disc"}));
}

// The state's updatables drive the wobble; it removes itself and leaves its object.
TEST_F(EffectsTest, AJellyWobbleEndsExactlyAtItsScaleAndRemovesItself) {
    SceneObject* o = Element(true, false);
    o->transform.SetLocalScale({1, 1, 1});
    auto* jelly = o->AddComponent<Jellier>();
    jelly->Init(o->GetComponent<SpriteRenderer>(), 15, 0.3f);
    WKGameState& top = *Manager().GetTopState();
    top.AddUpdatable(jelly);
    // Counted with the wobble already added, so one less at the end means it took itself off the
    // state's list too.
    int updatables = top.UpdatableCount();
    Frames(5);
    Vec3 s = o->transform.GetLocalScale();
    EXPECT_GT(std::abs(s.x - 1), 0.05f);
    EXPECT_NEAR(s.x + s.y, 2, 1e-5f);  // squashed as much as stretched
    RunFor(0.6f);  // 3 pi / 15 = 0.63 s in all
    // Compared exactly, because the end must set the scale itself; a last sine step would leave a
    // small error. Five frames plus 0.6 s is about 0.68 s, just past the 0.63 s end.
    EXPECT_EQ(o->transform.GetLocalScale(), Vec3(1, 1, 1));
    Frame();
    EXPECT_EQ(o->GetComponent<Jellier>(), nullptr);
    EXPECT_FALSE(o->IsBeingDestroyed());
    EXPECT_EQ(top.UpdatableCount(), updatables - 1);
}

TEST_F(EffectsTest, SpinnersTurnAHundredDegreesASecondAboutTheVerticalAxis) {
    SceneObject* coin = Element(true, false);
    coin->transform.SetLocalEulerAngles({0, 30, 5});
    coin->AddComponent<Rotate>();
    SceneObject* other = Element(true, false);
    other->AddComponent<SceneObjectRotate>();
    // Half a second at 100 degrees a second adds 50 to y, so 30 becomes 80, while the x and z
    // angles keep their values.
    Frames(30);
    ExpectNear(coin->transform.GetLocalEulerAngles(), {0, 80, 5}, 1e-2f);
    ExpectNear(other->transform.GetLocalEulerAngles(), {0, 50, 0}, 1e-2f);
}

TEST_F(EffectsTest, ARadialProgressFillsInAboutThreeSecondsThenStops) {
    SceneObject* o = Element(true, false);
    auto* ring = o->GetComponent<SpriteRenderer>();
    ring->SetDrawMode(SpriteDrawMode::Ring);
    o->AddComponent<CiclularProgress>();
    int frames = 0;
    // The limit of 400 frames ends the loop if the ring never fills.
    while (ring->GetFloat(SpriteRenderer::PROGRESS) < 1 && frames < 400) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 180, 1);
    float last = ring->GetFloat(SpriteRenderer::PROGRESS);
    // One frame adds about 1/180, so the step that crosses 1 may overshoot to roughly 1.006; the
    // value is not clamped to 1 here.
    EXPECT_LT(last, 1.01f);
    Frames(30);
    EXPECT_EQ(ring->GetFloat(SpriteRenderer::PROGRESS), last);

    // Each activation fills it again from the start.
    o->SetActive(false);
    o->SetActive(true);
    Frames(90);
    EXPECT_NEAR(ring->GetFloat(SpriteRenderer::PROGRESS), 0.5f, 0.01f);
}

TEST_F(EffectsTest, ASparkleGrowsFadesTurnsAndLeavesAnEmptyObject) {
    SceneObject* layer = Element(false, false);
    BlinkEffect(layer->transform, {40, -30, 0}, 1.5f);
    ASSERT_EQ(layer->Children().size(), 1u);
    SceneObject* blink = layer->Children()[0].get();
    auto* sprite = blink->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetPicture(), "effects/blink_coin");
    ExpectNear(blink->transform.GetLocalPosition(), {40, -30, 0});
    EXPECT_EQ(blink->transform.GetLocalScale(), Vec3(0, 0, 0));
    EXPECT_EQ(sprite->GetColor(), Color(1, 1, 1, 0));

    RunFor(0.3f);
    ExpectNear(blink->transform.GetLocalScale(), {1.5f, 1.5f, 1.5f}, 0.05f);
    EXPECT_NEAR(sprite->GetColor().a, 0.3f, 0.02f);
    EXPECT_NEAR(blink->transform.GetLocalRotation(), 90, 3);
    RunFor(0.32f);
    // The effect lasts about 0.6 s, so the earlier readings were taken halfway, at full size and a
    // quarter turn. By 0.62 s the end values are set exactly.
    EXPECT_EQ(blink->transform.GetLocalScale(), Vec3(0, 0, 0));
    EXPECT_EQ(blink->transform.GetLocalRotation(), 180);
    // Looked up again because the renderer has been removed, so the pointer in sprite must not be
    // used from here on.
    EXPECT_EQ(blink->GetComponent<SpriteRenderer>(), nullptr);
    EXPECT_EQ(blink->Parent(), layer);
}

}  // namespace
