#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/gui/WKAnimatorScaleBlinker.h"
#include "game/gui/WKAnimatorShowBlinkHint.h"
#include "game/gui/WKAnimatorShowScaleHint.h"
#include "game/gui/WKAnimatorShowTextColorBlinking.h"
#include "game/gui/WKAnimatorTextAlphaBlinker.h"
#include "gui_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

constexpr float DT = 0.05f;

// The continuous animators run on the frame's time, so the state manager's slow
// motion does not reach them.
class BlinkerTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        Manager().timeScale = 0.2f;
    }
};

TEST_F(BlinkerTest, TheScaleBlinkerBreathesAfterItsDelay) {
    SceneObject* o = Element(false, false);
    auto* blinker = o->AddComponent<WKAnimatorScaleBlinker>();
    blinker->delay = 0.12f;
    Frames(3, DT);  // 0.12 -> 0.07 -> 0.02 -> -0.03: waiting
    ExpectNear(o->transform.GetLocalScale(), {2, 2, 2});
    for (int i = 0; i < 20; ++i) {
        Frame(DT);
        float s = 1 + std::sin(i * DT * 4) * 0.04f;
        ExpectNear(o->transform.GetLocalScale(), {s, s, s}, 1e-4f);
    }
}

TEST_F(BlinkerTest, TheBlinkHintShowsItsPictureInTheSecondHalfOfEachSecond) {
    SceneObject* o = Element();
    auto* hint = o->AddComponent<WKAnimatorShowBlinkHint>();
    hint->delay = 0.52f;
    hint->blinkPicture = Ref<SpriteRenderer>(o->GetComponent<SpriteRenderer>());
    std::vector<bool> shown;
    for (int i = 0; i < 60; ++i) {
        Frame(DT);
        if (i % 5 == 2) shown.push_back(o->GetComponent<SpriteRenderer>()->IsEnabled());
    }
    // Twice while it waits (the picture as it was), then at 0.15, 0.4, 0.65, ... s of the
    // hint's own clock, which starts after the delay.
    const std::vector<bool> expected = {true, true, false, false, true, true, false, false, true, true, false, false};
    EXPECT_EQ(shown, expected);
}

TEST_F(BlinkerTest, TheScaleHintWobblesFirstAfterItsDelayThenEveryOneAndAHalfSeconds) {
    SceneObject* o = Element(false, false);
    o->transform.SetLocalScale({1, 1, 1});
    auto* hint = o->AddComponent<WKAnimatorShowScaleHint>();
    std::vector<float> wobbleStarts, wobbleEnds;
    float now = 0;
    bool wasRunning = false;
    float peak = 1;
    const float dt = 0.04f;  // no frame ends right on 0.7 s
    for (int i = 0; i < 100; ++i) {
        Frame(dt);
        now += dt;
        if (hint->anim && !wasRunning) wobbleStarts.push_back(now);
        if (!hint->anim && wasRunning) {
            wobbleEnds.push_back(now);
            EXPECT_EQ(o->transform.GetLocalScale(), Vec3(1, 1, 1));
        }
        wasRunning = hint->anim;
        peak = std::max(peak, o->transform.GetLocalScale().x);
    }
    ASSERT_EQ(wobbleStarts.size(), 2u);
    ASSERT_EQ(wobbleEnds.size(), 2u);
    EXPECT_NEAR(wobbleStarts[0], 0.72f, 1e-3f);                 // the first frame past 0.7 s
    EXPECT_NEAR(wobbleEnds[0] - wobbleStarts[0], 0.68f, 1e-3f);  // the first frame past 3 pi / 14 = 0.673 s
    EXPECT_NEAR(wobbleStarts[1] - wobbleEnds[0], 1.52f, 1e-3f);  // the first frame past 1.5 s
    EXPECT_NEAR(peak, 1.06f, 2e-3f);

    // StartAnim starts one at once; StopAnim ends it on the resting scale.
    hint->StopAnim();
    hint->StartAnim();
    EXPECT_TRUE(hint->anim);
    EXPECT_EQ(hint->liveTime, 0);
    Frames(2, DT);
    EXPECT_NE(o->transform.GetLocalScale().x, 1);
    hint->StopAnim();
    EXPECT_EQ(o->transform.GetLocalScale(), Vec3(1, 1, 1));
    EXPECT_EQ(hint->delay, 1.5f);
}

TEST_F(BlinkerTest, TextColourBlinkingShowsTheSecondColourFirst) {
    SceneObject* o = Element(false, true);
    TextLabel* label = o->GetComponent<TextLabel>();
    auto* blinking = o->AddComponent<WKAnimatorShowTextColorBlinking>();
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    blinking->color1 = red;
    blinking->color2 = blue;
    blinking->delay = 0.18f;
    blinking->frequencyTime = 0.12f;
    blinking->Run();
    std::vector<Color> shown{label->GetColor()};
    std::vector<float> changedAt;
    for (int i = 1; i <= 18; ++i) {
        Frame(DT);
        if (label->GetColor() != shown.back()) {
            shown.push_back(label->GetColor());
            changedAt.push_back(i * DT);
        }
    }
    EXPECT_EQ(shown, (std::vector<Color>{Color::White(), blue, red, blue, red}));
    // Starts on the frame past 0.18 s (at 0.2), then a change on each frame past 0.12 s: every 0.15 s.
    ASSERT_EQ(changedAt.size(), 4u);
    EXPECT_NEAR(changedAt[0], 0.35f, 1e-3f);
    EXPECT_NEAR(changedAt[3], 0.8f, 1e-3f);
}

TEST_F(BlinkerTest, TheTextAlphaBlinkerStartsAtZeroAndSwingsToOne) {
    SceneObject* o = Element(false, true);
    TextLabel* label = o->GetComponent<TextLabel>();
    label->SetColor({0.5f, 0.6f, 0.7f, 1});
    auto* blinker = o->AddComponent<WKAnimatorTextAlphaBlinker>();
    blinker->delay = 0.12f;
    blinker->Run();
    EXPECT_EQ(label->GetColor(), Color(0.5f, 0.6f, 0.7f, 0));
    Frames(3, DT);  // the delay
    EXPECT_EQ(label->GetColor().a, 0);
    // From then on 0.5 - 0.5 cos(4 t): from 0 up to 1 at pi / 4 s and back, every pi / 2 s.
    for (int k = 0; k < 40; ++k) {
        Frame(DT);
        EXPECT_NEAR(label->GetColor().a, 0.5f - 0.5f * std::cos(4 * DT * k), 1e-4f) << k;
    }
    EXPECT_EQ(label->GetColor().r, 0.5f);
}

}  // namespace
