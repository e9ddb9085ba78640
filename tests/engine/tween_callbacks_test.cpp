#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/tween_fixture.h"

using namespace stackora;

TEST_F(TweenTest, StepCallbackSeesEveryAppliedValueThenCompletionRuns) {
    Transform& camera = scene.CreateObject("camera")->transform;
    std::vector<float> seen;
    bool completed = false;
    tweens.MoveLocalY(camera, 100, 1)
        .SetDelay(0.5f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            EXPECT_FALSE(completed);
            seen.push_back(camera.GetLocalPosition().y);
        })
        .OnComplete([&] { completed = true; });
    Run(2, 0.25f);  // the delay, then the start at progress 0
    Run(4, 0.25f);
    EXPECT_EQ(seen, (std::vector<float>{0, 25, 50, 75, 100}));
    EXPECT_TRUE(completed);
    Run(1, 0.25f);
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(TweenTest, CompletionMayChainANewTweenThatStartsAtTheNextUpdate) {
    Tinted* sprite = scene.CreateObject("flag")->AddComponent<Tinted>();
    std::vector<float> seen;
    TweenAlpha(tweens, *sprite, 0.6f, 0.3f).SetEase(Ease::Linear).OnComplete([&] {
        TweenAlpha(tweens, *sprite, 0, 0.5f).SetEase(Ease::Linear).OnUpdate([&] { seen.push_back(sprite->color.a); });
    });
    Run(1, 0.3f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.6f);
    EXPECT_TRUE(seen.empty());       // made during the update: not run in it
    EXPECT_TRUE(tweens.IsTweening(*sprite));
    Run(1, 0.25f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 0.3f, 1e-5f);  // started from the chained tween's end
    Run(1, 0.25f);
    EXPECT_EQ(sprite->color.a, 0);
}

TEST_F(TweenTest, StepCallbackMayKillOrCompleteItsOwnTarget) {
    struct Case {
        const char* name;
        bool complete;  // else kill
        int atStep;     // the tween takes two steps; 2 is its last
        int steps, completions;
        float endX;
    };
    const Case cases[] = {
        {"kill mid-way", false, 1, 1, 0, 75},
        {"kill on the last step", false, 2, 2, 0, 100},
        // Complete applies the end and runs the step callback once more.
        {"complete mid-way", true, 1, 2, 1, 100},
        {"complete on the last step", true, 2, 3, 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = scene.CreateObject("o")->transform;
        int steps = 0, completions = 0;
        tweens.MoveLocalX(t, 100, 0.5f)
            .OnUpdate([&] {
                if (++steps != c.atStep) return;
                if (c.complete)
                    tweens.Complete(t);
                else
                    tweens.Kill(t);
            })
            .OnComplete([&] {
                ++completions;
                tweens.Complete(t);  // nothing left to complete
            });
        Run(4, 0.25f);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(completions, c.completions);
        EXPECT_NEAR(t.GetLocalPosition().x, c.endX, 1e-3f);
    }
}

TEST_F(TweenTest, CallbackDestroyingAnObjectEndsItsOtherTweensAtOnce) {
    SceneObject* shape = scene.CreateObject("shape");
    Tinted* sprite = shape->AddComponent<Tinted>();
    int fadeSteps = 0;
    // The way a shape hides: it grows, then is destroyed; its fade, later in the list,
    // must not run on an object that is on its way out.
    tweens.ScaleLocal(shape->transform, 1.2f, 0.3f).OnComplete([&] { scene.Destroy(shape); });
    TweenAlpha(tweens, *sprite, 0, 0.6f).OnUpdate([&] { ++fadeSteps; });
    Run(1, 0.3f);
    EXPECT_EQ(fadeSteps, 0);
    scene.FlushDestroyed();
    Run(2, 0.3f);
    EXPECT_EQ(fadeSteps, 0);
    EXPECT_EQ(scene.ObjectCount(), 0);
}

TEST_F(TweenTest, CompleteLeavesTweensMadeByItsOwnCallbacksRunning) {
    Transform& t = scene.CreateObject("o")->transform;
    int secondDone = 0;
    tweens.ScaleLocal(t, 1.1f, 0.2f).OnComplete([&] {
        tweens.ScaleLocal(t, 0.8f, 0.2f).OnComplete([&] { ++secondDone; });
    });
    tweens.Complete(t);
    EXPECT_NEAR(t.GetLocalScale().x, 1.1f, 1e-5f);
    EXPECT_TRUE(tweens.IsTweening(t));  // the follow-up was made after Complete looked
    EXPECT_EQ(secondDone, 0);
    Run(1, 0.2f);
    EXPECT_NEAR(t.GetLocalScale().x, 0.8f, 1e-5f);
    EXPECT_EQ(secondDone, 1);
}

TEST_F(TweenTest, UpdatingFromACallbackIsRefused) {
    Transform& t = scene.CreateObject("o")->transform;
    int steps = 0;
    tweens.MoveLocalX(t, 10, 1).OnUpdate([&] {
        ++steps;
        tweens.Update(1);
    });
    LogCapture log;
    Run(1, 0.5f);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(log.Contains("called from a tween callback"));
    EXPECT_TRUE(tweens.IsTweening(t));
}
