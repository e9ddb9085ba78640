#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/tween_fixture.h"

using namespace stackora;

// Two hops 100 high from (0, 0) to (200, 40): peaks at a quarter and three quarters
// of the way, touching the straight path between them and landing exactly on the end.
TEST_F(TweenTest, AJumpHopsAlongToItsEnd) {
    Transform& t = scene.CreateObject("o")->transform;
    t.SetLocalPosition({0, 0, 3});
    bool landed = false;
    tweens.JumpLocal(t, {200, 40, 3}, 100, 2, 1).SetEase(Ease::Linear).OnComplete([&] { landed = true; });
    struct Sample {
        float time;
        Vec3 position;
    };
    const Sample samples[] = {
        {0.25f, {50, 10 + 100, 3}},   // first peak
        {0.5f, {100, 20, 3}},         // between the hops, on the path
        {0.625f, {125, 25 + 75, 3}},  // a quarter into the second hop: 4 * 0.25 * 0.75 of the height
        {0.75f, {150, 30 + 100, 3}},  // second peak
    };
    float now = 0;
    for (const Sample& s : samples) {
        Run(1, s.time - now);
        now = s.time;
        EXPECT_NEAR(t.GetLocalPosition().x, s.position.x, 1e-2f) << "at " << s.time;
        EXPECT_NEAR(t.GetLocalPosition().y, s.position.y, 1e-2f) << "at " << s.time;
        EXPECT_EQ(t.GetLocalPosition().z, 3);
    }
    EXPECT_FALSE(landed);
    Run(1, 0.5f);
    EXPECT_EQ(t.GetLocalPosition(), Vec3(200, 40, 3));
    EXPECT_TRUE(landed);
}

// A jump in place, as a button's icon hops once: relative to where it is when it starts.
TEST_F(TweenTest, AJumpInPlaceAndABadJumpCount) {
    Transform& t = scene.CreateObject("o")->transform;
    tweens.JumpLocal(t, {0, 0, 0}, 30, 1, 0.3f).SetRelative().SetDelay(0.1f).SetEase(Ease::Linear);
    t.SetLocalPosition({10, 20, 0});
    Run(1, 0.25f);  // 0.15 s into the 0.3 s hop: its top
    EXPECT_NEAR(t.GetLocalPosition().y, 50, 1e-3f);
    EXPECT_NEAR(t.GetLocalPosition().x, 10, 1e-3f);
    Run(1, 0.2f);
    EXPECT_EQ(t.GetLocalPosition(), Vec3(10, 20, 0));

    LogCapture log;
    Transform& u = scene.CreateObject("u")->transform;
    tweens.JumpLocal(u, {100, 0, 0}, 10, 0, 1).SetEase(Ease::Linear);
    EXPECT_EQ(log.Count("jump tween of 0 jumps; making one"), 1);
    Run(1, 0.5f);
    EXPECT_NEAR(u.GetLocalPosition().y, 10, 1e-3f);
}
