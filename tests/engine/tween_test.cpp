/*
 * Drives tweens over transforms and a Tinted component and compares the results with values worked
 * out by hand. Settings are chained onto the returned handle, then Run advances the manager: once
 * its delay is over, a tween reads its start value, writes eased values and finally writes its end
 * and runs its completion callback. Kill drops a tween where it stands, Complete jumps to the end,
 * and destroying the target ends it without callbacks. The last test steps whole engine frames
 * instead of the fixture's manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/tween_fixture.h"

using namespace stackora;

namespace {

void ExpectVec3(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

}  // namespace

TEST_F(TweenTest, DelayedMoveStartsFromWhereTheObjectIsWhenTheDelayEnds) {
    SceneObject* o = scene.CreateObject("o");
    Transform& t = o->transform;
    bool completed = false;
    // The start is not read here. Both moves made below, before the delay is over, must therefore
    // count, and the last one decides where the tween begins.
    tweens.MoveLocal(t, {100, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    t.SetLocalPosition({-300, 0, 0});  // moved away at once

    Run(1, 0.25f);
    ExpectVec3(t.GetLocalPosition(), {-300, 0, 0});  // still waiting
    t.SetLocalPosition({-100, 50, 0});               // and moved again while it waits
    // The two steps add up to exactly the 0.5 s delay, so no time is left over for the move
    // itself.
    Run(1, 0.25f);
    ExpectVec3(t.GetLocalPosition(), {-100, 50, 0});  // starts here, progress 0
    Run(1, 0.5f);
    // From (-100, 50) to (100, 0), the middle is x = 0 and y = 25.
    ExpectVec3(t.GetLocalPosition(), {0, 25, 0});  // halfway from where it was moved to
    EXPECT_FALSE(completed);
    Run(1, 0.75f);  // past the end: lands exactly on it
    // Compared exactly, so a rounding error left by interpolation would fail.
    EXPECT_EQ(t.GetLocalPosition(), Vec3(100, 0, 0));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tweens.IsTweening(t));
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Transform& t = scene.CreateObject("o")->transform;
    tweens.MoveLocalX(t, 100, 1);
    Run(1, 0.5f);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75 of the way; a linear default would give 50.
    EXPECT_NEAR(t.GetLocalPosition().x, 75, 1e-3f);
}

TEST_F(TweenTest, RelativeTweensAddToTheStartValue) {
    Transform& t = scene.CreateObject("o")->transform;
    t.SetLocalRotation(30);
    // Relative makes 360 an amount to add, so the end is 30 + 360 = 390 and not 360.
    tweens.RotateLocal(t, 360, 1).SetRelative().SetEase(Ease::Linear);
    tweens.MoveLocalY(t, 40, 1).SetRelative().SetDelay(0.5f).SetEase(Ease::Linear);
    t.SetLocalPosition({0, 10, 0});  // the relative move adds to this, read when it starts

    Run(1, 0.5f);
    // Half of the turn is 180, added to the start of 30.
    EXPECT_NEAR(t.GetLocalRotation(), 210, 1e-3f);  // a plain number: no wrapping to the short way
    EXPECT_NEAR(t.GetLocalPosition().y, 10, 1e-3f);
    Run(1, 0.5f);
    EXPECT_NEAR(t.GetLocalRotation(), 390, 1e-3f);  // one full turn added
    EXPECT_NEAR(t.GetLocalPosition().y, 30, 1e-3f);
    // The move began 0.5 s late, so it needs this extra step to reach 10 + 40 = 50.
    Run(1, 0.5f);
    EXPECT_NEAR(t.GetLocalPosition().y, 50, 1e-3f);
}

// Each case starts one kind of tween on a fresh object and then compares position, angles and
// scale together, so a tween that also wrote a channel it does not own would fail.
TEST_F(TweenTest, TransformTweensChangeOnlyTheirOwnChannel) {
    struct Case {
        const char* name;
        std::function<TweenHandle(TweenManager&, Transform&)> make;
        // These are local values, for the world move as well: a world x of 150 under a parent at
        // 100 is a local x of 50.
        Vec3 position, euler, scale;  // expected at the end
    };
    // Every case starts from position (1, 2, 3), Euler angles (0, 0, 10), scale (2, 2, 2).
    const Case cases[] = {
        {"MoveLocal", [](TweenManager& m, Transform& t) -> TweenHandle { return m.MoveLocal(t, {5, 6, 7}, 1); },
         {5, 6, 7}, {0, 0, 10}, {2, 2, 2}},
        {"MoveLocalX", [](TweenManager& m, Transform& t) -> TweenHandle { return m.MoveLocalX(t, 9, 1); },
         {9, 2, 3}, {0, 0, 10}, {2, 2, 2}},
        {"MoveLocalY", [](TweenManager& m, Transform& t) -> TweenHandle { return m.MoveLocalY(t, 9, 1); },
         {1, 9, 3}, {0, 0, 10}, {2, 2, 2}},
        {"Move (world, under a parent at x 100)",
         [](TweenManager& m, Transform& t) -> TweenHandle { return m.Move(t, {150, 0, 3}, 1); },
         {50, 0, 3}, {0, 0, 10}, {2, 2, 2}},
        {"RotateLocal", [](TweenManager& m, Transform& t) -> TweenHandle { return m.RotateLocal(t, -80, 1); },
         {1, 2, 3}, {0, 0, -80}, {2, 2, 2}},
        {"RotateLocalEuler",
         [](TweenManager& m, Transform& t) -> TweenHandle { return m.RotateLocalEuler(t, {0, 180, 10}, 1); },
         {1, 2, 3}, {0, 180, 10}, {2, 2, 2}},
        {"ScaleLocal uniform", [](TweenManager& m, Transform& t) -> TweenHandle { return m.ScaleLocal(t, 1.3f, 1); },
         {1, 2, 3}, {0, 0, 10}, {1.3f, 1.3f, 1.3f}},
        {"ScaleLocal vector",
         [](TweenManager& m, Transform& t) -> TweenHandle { return m.ScaleLocal(t, Vec3{-1, 1, 1}, 1); },
         {1, 2, 3}, {0, 0, 10}, {-1, 1, 1}},
        {"ScaleLocalY", [](TweenManager& m, Transform& t) -> TweenHandle { return m.ScaleLocalY(t, 0, 1); },
         {1, 2, 3}, {0, 0, 10}, {2, 0, 2}},
    };
    SceneObject* parent = scene.CreateObject("parent");
    parent->transform.SetLocalPosition({100, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = scene.CreateObject("o", parent)->transform;
        t.SetLocalPosition({1, 2, 3});
        t.SetLocalEulerAngles({0, 0, 10});
        t.SetLocalScale({2, 2, 2});
        // The returned handle is dropped. The tween runs on regardless, since the manager holds
        // it.
        c.make(tweens, t);
        // Stopping halfway shows that the tween takes its full duration; only the end values are
        // compared, so the default ease does not matter.
        Run(1, 0.5f);
        EXPECT_TRUE(tweens.IsTweening(t));
        Run(1, 0.5f);
        ExpectVec3(t.GetLocalPosition(), c.position);
        ExpectVec3(t.GetLocalEulerAngles(), c.euler);
        ExpectVec3(t.GetLocalScale(), c.scale);
    }
}

TEST_F(TweenTest, GenericTweensDriveAComponentThroughItsGetterAndSetter) {
    Tinted* sprite = scene.CreateObject("sprite")->AddComponent<Tinted>();
    sprite->color = {1, 0, 0, 1};
    TweenColor(tweens, *sprite, {0, 0, 1, 1}, 1).SetEase(Ease::Linear);
    // A pair of lambdas works as well as member functions, which lets a tween drive a plain field
    // that has no accessors.
    tweens.To<Vec2>(
        *sprite, [sprite] { return sprite->offset; }, [sprite](Vec2 v) { sprite->offset = v; }, Vec2{10, 20}, 1);
    Run(1, 0.5f);
    // Red falls from 1 to 0 while blue rises from 0 to 1, so both pass 0.5 at half time.
    EXPECT_NEAR(sprite->color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(sprite->color.b, 0.5f, 1e-4f);
    Run(1, 0.5f);
    EXPECT_EQ(sprite->color, Color(0, 0, 1, 1));
    EXPECT_EQ(sprite->offset, Vec2(10, 20));

    // A fade changes the alpha only, so a colour set meanwhile stays.
    TweenAlpha(tweens, *sprite, 0, 1).SetEase(Ease::Linear);
    Run(1, 0.5f);
    // The new colour takes over the current alpha so as not to disturb the fade. The fade's setter
    // reads the colour afresh at each step and replaces only its alpha, so green is still there at
    // the end.
    sprite->SetColor(Color(0, 1, 0, sprite->color.a));
    Run(1, 0.5f);
    EXPECT_EQ(sprite->color, Color(0, 1, 0, 0));
}

// A target is a transform or a component, not the whole object. Killing the tweens of a's
// transform must therefore leave the fade on a's sprite running, as well as the move of b.
TEST_F(TweenTest, KillAndCompleteActOnOneTargetOnly) {
    SceneObject* a = scene.CreateObject("a");
    SceneObject* b = scene.CreateObject("b");
    Tinted* aSprite = a->AddComponent<Tinted>();
    int aMoveDone = 0, aFadeDone = 0, bMoveDone = 0;
    tweens.MoveLocalX(a->transform, 100, 1).OnComplete([&] { ++aMoveDone; });
    TweenAlpha(tweens, *aSprite, 0, 1).SetEase(Ease::Linear).OnComplete([&] { ++aFadeDone; });
    tweens.MoveLocalX(b->transform, 100, 1).SetEase(Ease::Linear).OnComplete([&] { ++bMoveDone; });
    Run(1, 0.25f);

    tweens.Kill(a->transform);
    EXPECT_FALSE(tweens.IsTweening(a->transform));
    EXPECT_TRUE(tweens.IsTweening(*aSprite));
    EXPECT_TRUE(tweens.IsTweening(b->transform));
    // Read back instead of written as a number: this move uses the default ease, and the only
    // thing that matters is that x does not change after the kill.
    float aX = a->transform.GetLocalPosition().x;

    // Only a quarter of the fade has run. The end value and the callback must come from this call,
    // not from a later update.
    tweens.Complete(*aSprite);
    EXPECT_EQ(aSprite->color.a, 0);
    EXPECT_EQ(aFadeDone, 1);
    EXPECT_FALSE(tweens.IsTweening(*aSprite));

    Run(1, 0.25f);
    EXPECT_EQ(a->transform.GetLocalPosition().x, aX);  // killed: stays where it was
    // b has had 0.25 + 0.25 = 0.5 s of its linear move, undisturbed by what was done to a.
    EXPECT_NEAR(b->transform.GetLocalPosition().x, 50, 1e-3f);
    // Takes the time to 1 s, when the killed move and the completed fade would have ended by
    // themselves, so a late callback from either would be counted.
    Run(1, 0.5f);
    EXPECT_EQ(aMoveDone, 0);  // no callback after Kill
    EXPECT_EQ(aFadeDone, 1);  // completed once, never again
    EXPECT_EQ(bMoveDone, 1);
}

// Complete may come before a tween has read its start. It has to read it then, because the end of
// a relative tween cannot be known without it.
TEST_F(TweenTest, CompleteBeforeTheDelayReadsTheStartSoRelativeTweensEndRight) {
    Transform& t = scene.CreateObject("o")->transform;
    tweens.MoveLocalY(t, 713, 0.3f).SetDelay(5);
    tweens.ScaleLocal(t, 0.5f, 0.3f).SetRelative().SetDelay(5);
    t.SetLocalPosition({0, 1013, 0});
    t.SetLocalScale({0.7f, 0.7f, 1});
    Run(1, 0.1f);
    EXPECT_TRUE(tweens.IsTweening(t));  // waiting counts as tweening

    tweens.Complete(t);
    ExpectVec3(t.GetLocalPosition(), {0, 713, 0});
    // The single number is added to each axis of the scale set after the tween was made: 0.7 + 0.5
    // = 1.2 for x and y, and 1 + 0.5 = 1.5 for z.
    ExpectVec3(t.GetLocalScale(), {1.2f, 1.2f, 1.5f});
    EXPECT_FALSE(tweens.IsTweening(t));
    // Ten seconds cover the delay of 5 and the duration, so a tween still in the list would run
    // now and add to the relative scale or call back.
    Run(1, 10);
    ExpectVec3(t.GetLocalPosition(), {0, 713, 0});
}

// Kill takes one target, while KillAllOn covers the object's transform and its components. The
// child's transform is a target of another object and keeps its tween.
TEST_F(TweenTest, KillAllOnStopsTheObjectsTransformAndComponentsButNotItsChildren) {
    SceneObject* o = scene.CreateObject("o");
    SceneObject* child = scene.CreateObject("child", o);
    Tinted* sprite = o->AddComponent<Tinted>();
    tweens.MoveLocalX(o->transform, 100, 1);
    TweenAlpha(tweens, *sprite, 0, 1);
    tweens.MoveLocalX(child->transform, 100, 1);

    tweens.KillAllOn(*o);
    EXPECT_FALSE(tweens.IsTweening(o->transform));
    EXPECT_FALSE(tweens.IsTweening(*sprite));
    EXPECT_TRUE(tweens.IsTweening(child->transform));
    Run(1, 0.5f);
    // The kill came before the first update, so nothing was written: x is still 0 and the alpha
    // still 1.
    EXPECT_EQ(o->transform.GetLocalPosition().x, 0);
    EXPECT_EQ(sprite->color.a, 1);
    EXPECT_GT(child->transform.GetLocalPosition().x, 0);
}

TEST_F(TweenTest, TweensOfADestroyedTargetEndSilently) {
    SceneObject* gone = scene.CreateObject("gone");
    SceneObject* kept = scene.CreateObject("kept");
    Tinted* goneSprite = gone->AddComponent<Tinted>();
    Tinted* keptSprite = kept->AddComponent<Tinted>();
    int callbacks = 0;
    // One counter serves the callbacks of the three tweens whose targets are destroyed, so a
    // single stray call from any of them shows.
    auto count = [&] { ++callbacks; };
    tweens.MoveLocalX(gone->transform, 100, 0.5f).OnUpdate(count).OnComplete(count);
    TweenAlpha(tweens, *goneSprite, 0, 0.5f).OnUpdate(count).OnComplete(count);
    // A component destroyed on its own: its tweens end, its object's transform tweens go on.
    TweenAlpha(tweens, *keptSprite, 0, 0.5f).SetDelay(0.2f).OnUpdate(count).OnComplete(count);
    bool keptMoveDone = false;
    tweens.MoveLocalX(kept->transform, 100, 0.5f).OnComplete([&] { keptMoveDone = true; });
    // This gets the tweens of the first object moving, while the delayed fade on the other one is
    // still waiting. Both states are then cut off by destruction.
    Run(1, 0.1f);
    // The step callbacks have already run once by now; only calls made after the destruction
    // matter.
    callbacks = 0;

    Transform& goneTransform = gone->transform;
    DestroyNow(gone);
    scene.Destroy(keptSprite);
    scene.FlushDestroyed();
    EXPECT_FALSE(tweens.IsTweening(goneTransform));  // matches by address, but the target is gone
    tweens.Complete(goneTransform);
    // The time reaches 0.1 + 0.75 = 0.85 s. The delayed fade would have ended at 0.7 s and the
    // others at 0.5 s, so each had time to call back.
    Run(3, 0.25f);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(keptMoveDone);
}

// A duration of 0 must not divide by zero or wait: the first update after the delay writes the end
// and completes. The delay still counts, so the second tween stays at 0 until 0.5 s have passed.
TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstUpdateAndBadTimesAreLogged) {
    Transform& t = scene.CreateObject("o")->transform;
    int done = 0;
    tweens.MoveLocalX(t, 7, 0).OnComplete([&] { ++done; });
    tweens.MoveLocalY(t, 8, 0).SetDelay(0.5f).OnComplete([&] { ++done; });
    Run(1, 0.01f);
    EXPECT_EQ(t.GetLocalPosition().x, 7);
    EXPECT_EQ(t.GetLocalPosition().y, 0);
    EXPECT_EQ(done, 1);
    Run(1, 0.5f);
    EXPECT_EQ(t.GetLocalPosition().y, 8);
    EXPECT_EQ(done, 2);

    LogCapture log;
    // The duration and the delay are each refused with a line of their own, hence the count of 2.
    // The tween is still made and acts as if both were 0, so one short update finishes it.
    tweens.ScaleLocalY(t, 3, -1).SetDelay(-2);
    EXPECT_EQ(log.Count("is not a time"), 2);
    Run(1, 0.01f);
    EXPECT_EQ(t.GetLocalScale().y, 3);
}

namespace {
// Moves its object from Start through the engine's tween manager.
struct Mover : Component {
    // Finds the manager through the current engine, so the component needs no reference passed in;
    // an engine must exist when Start runs.
    void Start() override {
        Engine::Current().Tweens().MoveLocalY(GetTransform(), 100, 1).SetEase(Ease::Linear);
    }
};
}  // namespace

TEST(TweenEngine, TheEngineRunsTweensEveryFrame) {
    EngineConfig config;
    config.dataDir = ::testing::TempDir() + "stackora_tween_test";
    Engine engine(config);
    SceneObject* o = engine.GetScene().CreateObject("o");
    o->AddComponent<Mover>();
    engine.RunFrame(0.25f, false);  // Start makes the tween before the tween phase: it moves this frame
    // A quarter of the 1 s linear move to 100 is 25. If Start ran after the tween phase, y would
    // still be 0 here.
    EXPECT_NEAR(o->transform.GetLocalPosition().y, 25, 1e-3f);
    engine.RunFrame(0.25f, false);
    EXPECT_NEAR(o->transform.GetLocalPosition().y, 50, 1e-3f);
}
