// Handles to single tweens: kept past the tween's end, they stay safe and never
// reach another tween.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/engine/tween_fixture.h"

using namespace stackora;

// Two tweens share one target here, so ending the move through its handle must leave the scale
// running. Completing by target through the manager would end both.
TEST_F(TweenTest, AHandleKillsOrCompletesItsOwnTweenOnly) {
    struct Case {
        const char* what;
        bool complete;  // else kill
    };
    for (const Case& c : {Case{"kill", false}, Case{"complete", true}}) {
        SCOPED_TRACE(c.what);
        Transform& t = scene.CreateObject("o")->transform;
        int movesDone = 0, scalesDone = 0;
        TweenHandle move = tweens.MoveLocalX(t, 100, 1).SetEase(Ease::Linear).OnComplete([&] { ++movesDone; });
        TweenHandle scale = tweens.ScaleLocal(t, 3, 1).SetEase(Ease::Linear).OnComplete([&] { ++scalesDone; });
        // Halfway through, x is 50. Kill leaves it there, while Complete writes 100 and runs the
        // callback at once, before the next update.
        Run(1, 0.5f);
        ASSERT_TRUE(move.IsActive());

        c.complete ? move.Complete() : move.Kill();
        EXPECT_FALSE(move.IsActive());
        EXPECT_TRUE(scale.IsActive());  // same target, untouched
        EXPECT_TRUE(tweens.IsTweening(t));
        EXPECT_NEAR(t.GetLocalPosition().x, c.complete ? 100 : 50, 1e-3f);
        EXPECT_EQ(movesDone, c.complete ? 1 : 0);

        Run(1, 0.5f);
        EXPECT_NEAR(t.GetLocalPosition().x, c.complete ? 100 : 50, 1e-3f);
        EXPECT_EQ(movesDone, c.complete ? 1 : 0);  // never again, never after Kill
        EXPECT_NEAR(t.GetLocalScale().x, 3, 1e-3f);
        EXPECT_EQ(scalesDone, 1);
    }
}

// Each case ends a tween in its own way after 0.1 s of its 0.2 s delay. The handle must read
// inactive straight afterwards, while the ended tween may still be waiting to be freed, and again
// after the update that frees it.
TEST_F(TweenTest, AHandleReadsInactiveOnceItsTweenHasEndedAnyWay) {
    struct Case {
        const char* what;
        // Ends the tween behind `handle`, made on `object`'s transform with a delay of 0.2 s.
        std::function<void(SceneObject& object, const TweenHandle& handle)> end;
    };
    // The first case needs its two seconds: delay and duration together take 1.2 s, of which 0.1 s
    // has passed.
    const Case cases[] = {
        {"ran to its end", [this](SceneObject&, const TweenHandle&) { Run(2, 1); }},
        {"killed with its target", [this](SceneObject& o, const TweenHandle&) { tweens.Kill(o.transform); }},
        {"completed with its target", [this](SceneObject& o, const TweenHandle&) { tweens.Complete(o.transform); }},
        {"killed with its object", [this](SceneObject& o, const TweenHandle&) { tweens.KillAllOn(o); }},
        {"target destroyed", [this](SceneObject& o, const TweenHandle&) { DestroyNow(&o); }},
        {"killed from its own step callback", [this](SceneObject&, const TweenHandle& h) {
             // The lambda keeps its own copy of the handle, because it runs later, inside Update.
             // The 0.3 s step brings the time to 0.4 s, past the delay, so the callback does run.
             h.OnUpdate([h] { h.Kill(); });
             Run(1, 0.3f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* o = scene.CreateObject("o");
        TweenHandle handle = tweens.MoveLocalY(o->transform, 10, 1).SetDelay(0.2f);
        Run(1, 0.1f);
        EXPECT_TRUE(handle.IsActive()) << "waiting for its delay counts as active";
        c.end(*o, handle);
        EXPECT_FALSE(handle.IsActive());
        Run(1, 0.1f);  // frees ended tweens
        EXPECT_FALSE(handle.IsActive());
    }
    // A handle that was never given a tween can be asked too.
    EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(TweenTest, AKeptHandleNeverReachesALaterTween) {
    Transform& t = scene.CreateObject("o")->transform;
    TweenHandle old = tweens.MoveLocalX(t, 100, 0.1f);
    Run(2, 0.1f);  // ended and freed
    int done = 0;
    TweenHandle later = tweens.MoveLocalX(t, -100, 1).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    // A new tween must not take over the id of a freed one, or the old handle would act on it.
    EXPECT_NE(later.Id(), old.Id());

    // Everything asked of the old handle does nothing.
    old.Kill();
    old.Complete();
    old.SetDelay(5).SetEase(Ease::InBack).OnComplete([&] { done += 10; });
    EXPECT_TRUE(later.IsActive());
    Run(1, 0.5f);
    // Halfway from 100 to -100 is 0. Had the delay of 5 got through, x would still be 100.
    EXPECT_NEAR(t.GetLocalPosition().x, 0, 1e-3f);  // linear, no delay: still its own settings
    Run(1, 0.5f);
    // The old handle's callback would have added 10.
    EXPECT_EQ(done, 1);
}

// Owns its manager through a pointer so that it can be destroyed while the scene and the target
// live on. Afterwards the handle's calls, chained setters included, must do nothing: x stays at 0,
// so Complete did not write the end value.
TEST(TweenHandle, OutlivesItsManager) {
    Scene scene;
    Transform& t = scene.CreateObject("o")->transform;
    auto tweens = std::make_unique<TweenManager>();
    TweenHandle handle = tweens->MoveLocalX(t, 100, 1);
    tweens.reset();
    EXPECT_FALSE(handle.IsActive());
    handle.Kill();
    handle.Complete();
    handle.SetDelay(1).OnComplete([] {});
    EXPECT_EQ(t.GetLocalPosition().x, 0);
}
