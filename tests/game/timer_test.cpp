/*
 * Feeds timers hand-picked time steps to pin down when they fire, how often, and when they count
 * as dead, then checks the screen values derived from a device's pixel size. No game is started.
 */
#include <gtest/gtest.h>

#include "game/frame/WKConstants.h"
#include "game/frame/WKTimer.h"

using namespace stackora;

TEST(WKTimer, FiresAfterItsTimeHasStrictlyPassed) {
    struct Case {
        float time;
        int count;
        // Steps of 0.25 add up to exactly 0.5 in binary floating point, so the boundary case
        // really tests equality.
        std::vector<float> steps;
        int expectedFires;
        bool expectedDead;
    };
    std::vector<Case> cases = {
        {0.0f, 1, {0.001f}, 1, true},                        // time 0 fires on the first positive step
        {0.5f, 1, {0.25f, 0.25f}, 0, false},                 // exactly 0.5 is not past 0.5
        {0.5f, 1, {0.25f, 0.25f, 0.01f}, 1, true},
        {0.1f, 3, {0.2f, 0.2f, 0.2f, 0.2f}, 3, true},        // count 3 fires three times
        {0.1f, -1, {0.2f, 0.2f, 0.2f, 0.2f, 0.2f}, 5, false} // repeats for ever
    };
    for (const auto& c : cases) {
        int fires = 0;
        WKTimer timer([&] { ++fires; }, c.time, c.count);
        for (float dt : c.steps) timer.UpdateLogic(dt);
        EXPECT_EQ(fires, c.expectedFires) << "time " << c.time << " count " << c.count;
        EXPECT_EQ(timer.IsDead(), c.expectedDead) << "time " << c.time << " count " << c.count;
    }
}

TEST(WKTimer, OvershootIsDroppedAndAKilledTimerStaysSilent) {
    int fires = 0;
    WKTimer timer([&] { ++fires; }, 1.0f, -1);
    timer.UpdateLogic(1.9f);  // fires, and the 0.9 s overshoot is lost
    timer.UpdateLogic(0.5f);
    // The count restarts from zero after firing; keeping the 0.9 s would make 1.4 s here and fire
    // again.
    EXPECT_EQ(fires, 1);
    timer.KillObject();
    timer.UpdateLogic(2.0f);
    EXPECT_EQ(fires, 1);
}

TEST(WKConstants, ScreenValuesFollowTheAspectRatio) {
    WKConstants::ComputeScreenValues(1080, 1920);
    EXPECT_NEAR(WKConstants::ASPECT_RATIO, 1.7777778f, 1e-6);
    EXPECT_NEAR(WKConstants::SCREEN_HEIGHT, 1777.7778f, 1e-3);
    EXPECT_NEAR(WKConstants::H_DIFF, 222.38889f, 1e-3);
    EXPECT_TRUE(WKConstants::LONG_DEVICE);
    EXPECT_EQ(WKConstants::SHARE_IMAGE_HEIGHT, 888);
    // The values are static, so this call replaces those checked above. At 1000 by 1333 H_DIFF is
    // zero; the taller screen's 222.39 is half of 1777.78 - 1333.
    WKConstants::ComputeScreenValues(1000, 1333);
    EXPECT_FALSE(WKConstants::LONG_DEVICE);
    EXPECT_NEAR(WKConstants::H_DIFF, 0, 1e-3);
}
