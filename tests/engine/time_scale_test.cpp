/*
 * Runs whole engine frames at time scales 0.5 and 0, and checks that component updates, a tween
 * and the physics step count follow the scaled delta while unscaled values are kept beside it. The
 * second test checks that a negative, NaN or infinite scale leaves the earlier one in force and is
 * logged.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

using namespace stackora;

namespace {

// Sums dt instead of counting calls, so a frame with dt 0 adds nothing whether or not the
// callbacks run.
struct FrameTimes : Component {
    float updates = 0, lateUpdates = 0;
    void Update(float dt) override { updates += dt; }
    void LateUpdate(float dt) override { lateUpdates += dt; }
};

}  // namespace

// Updates, tweens and physics follow the scaled clock; the real one is kept beside it.
TEST(TimeScale, ScalesUpdatesTweensAndPhysicsSteps) {
    Engine engine;
    SceneObject* o = engine.GetScene().CreateObject("o");
    auto* times = o->AddComponent<FrameTimes>();
    engine.Tweens().MoveLocalX(o->transform, 100, 1).SetEase(Ease::Linear);

    engine.SetTimeScale(0.5f);
    engine.RunFrame(0.04f, false);
    EXPECT_FLOAT_EQ(times->updates, 0.02f);
    EXPECT_FLOAT_EQ(times->lateUpdates, 0.02f);
    EXPECT_NEAR(o->transform.GetLocalPosition().x, 2, 1e-3f);
    EXPECT_EQ(engine.GetTime().physicsStepsThisFrame, 1);  // 0.02 s of physics, not 0.04
    EXPECT_FLOAT_EQ(engine.GetTime().deltaTime, 0.02f);
    EXPECT_FLOAT_EQ(engine.GetTime().unscaledDeltaTime, 0.04f);

    engine.SetTimeScale(0);
    engine.RunFrame(0.04f, false);
    EXPECT_FLOAT_EQ(times->updates, 0.02f);
    EXPECT_NEAR(o->transform.GetLocalPosition().x, 2, 1e-3f);
    EXPECT_EQ(engine.GetTime().physicsStepsThisFrame, 0);
    EXPECT_NEAR(engine.GetTime().time, 0.02, 1e-6);
    // Unscaled time keeps running at scale 0: 0.04 + 0.04 = 0.08, while scaled time stays at 0.02.
    EXPECT_NEAR(engine.GetTime().unscaledTime, 0.08, 1e-6);
}

TEST(TimeScale, RefusesWhatIsNotAScale) {
    Engine engine;
    // Not 1, so a refusal that fell back to 1 would show.
    engine.SetTimeScale(2);
    LogCapture log;
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        engine.SetTimeScale(bad);
        EXPECT_EQ(engine.GetTimeScale(), 2) << bad;
    }
    EXPECT_EQ(log.Count("refused; it stays 2"), 3);
}
