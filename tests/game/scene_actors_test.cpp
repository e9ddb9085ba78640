// The environment actors' own rules, in a play state that applied the upgrades: the
// balloon's wait and rest, the clouds' spread and wrap, the fish's legs, the shark's
// sides, the sparrows' single take-off, the birds' wait for the camera and the water's
// two scrolling layers.

#include <gtest/gtest.h>

#include <cmath>

#include "game/gui/WKFrameAnimation.h"
#include "game/scene/AerostatController.h"
#include "game/scene/BirdController.h"
#include "game/scene/CloudController.h"
#include "game/scene/Clouds.h"
#include "game/scene/FishController.h"
#include "game/scene/SharkController.h"
#include "game/scene/SparrowController.h"
#include "game/scene/WaterController.h"
#include "upgrades_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

// The length of one frame in seconds; the frame counts below are written as 60 to the second.
constexpr float FRAME = 1.0f / 60;

class SceneActors : public UpgradeTest {
protected:
    // Looks up a scene object by name and returns its component of type T, which the caller names
    // explicitly.
    template <class T>
    T& Actor(const std::string& name) {
        SceneObject* object = Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<T>();
    }
};

TEST_F(SceneActors, TheBalloonWaitsUntilItsBottomShowsThenSinksToItsRest) {
    StartWith(6);
    Transform& balloon = Actor<AerostatController>("aerostat").GetTransform();
    EXPECT_EQ(balloon.GetLocalPosition().y, WKConstants::AEROSTAT_Y);
    Seconds(3);
    EXPECT_EQ(balloon.GetLocalPosition().y, WKConstants::AEROSTAT_Y) << "out of view, it waits";
    SetCameraY(300);  // its bottom edge is in the view now
    Frame();
    Seconds(1);
    // One second at 20 units per second. A frame more or less is a third of a unit, well within
    // the tolerance.
    EXPECT_NEAR(balloon.GetLocalPosition().y, WKConstants::AEROSTAT_Y - 20, 1);
    SetCameraY(0);  // once it has set off it goes on
    Seconds(60);
    // The exact comparison after a minute shows that the balloon stops at its rest and neither
    // drifts past it nor falls short.
    EXPECT_EQ(balloon.GetLocalPosition().y, AerostatController::REST_Y);
}

TEST_F(SceneActors, CloudsStartSpreadOutAndWrapAroundThePastTheLeftEdge) {
    // The layout is random, so several seeds are tried; number, height and spacing have to hold
    // for each of them.
    for (uint64_t seed : {1, 2, 3, 4, 5}) {
        StartGame(seed);
        GameData::GetInstance().data.upgradesPurchased = 5;
        Manager().ChangeState(States::PLAY_STATE);
        const auto& clouds = Play().clouds->GetClouds();
        EXPECT_GE(clouds.size(), 6u) << seed;
        EXPECT_LE(clouds.size(), 10u) << seed;
        for (size_t i = 0; i < clouds.size(); ++i) {
            Vec3 p = clouds[i]->GetTransform().GetLocalPosition();
            EXPECT_GE(p.y, 300) << seed;
            EXPECT_LE(p.y, 3500) << seed;
            // Only neighbours in the list are compared, and the first cloud has none before it.
            if (i > 0) {
                EXPECT_GE(std::abs(p.x - clouds[i - 1]->GetTransform().GetLocalPosition().x), 300) << seed;
            }
        }
        TearDown();
    }
    StartWith(5);
    SetCameraY(0);
    CloudController& gone = *Play().clouds->GetClouds()[0];
    CloudController& kept = *Play().clouds->GetClouds()[1];
    // The two clouds stand one unit to either side of the edge at -700, so a single frame shows
    // which one wraps.
    gone.GetTransform().SetLocalPosition({-701, 500, WKConstants::CLOUD_Z});
    kept.GetTransform().SetLocalPosition({-699, 900, WKConstants::CLOUD_Z});
    Frame();
    // Wrapping adds 1400, taking -701 to 699, and the frame's own movement comes on top: at -30
    // units per second that is half a unit, giving 698.5. The other cloud moves at most 0.67 units
    // at the speeds allowed here and stays inside the edge.
    EXPECT_NEAR(gone.GetTransform().GetLocalPosition().x, 699 + gone.velocity * FRAME, 1e-3);
    EXPECT_NEAR(kept.GetTransform().GetLocalPosition().x, -699 + kept.velocity * FRAME, 1e-3);
    EXPECT_LE(gone.velocity, -20);
    EXPECT_GE(gone.velocity, -40);
}

TEST_F(SceneActors, TheFishSwimsStraightLegsOf100To500UnitsAtOneSpeed) {
    StartWith(14);
    FishController& fish = Actor<FishController>("fish");
    Frame();
    EXPECT_EQ(fish.from, Vec3(200, -710, 0));
    int legs = 0;
    Vec3 lastFrom = fish.from;
    // Two minutes of frames. A new leg is recognised by its changed starting point, and its limits
    // are checked once, on the frame it begins.
    for (int i = 0; i < 60 * 120; ++i) {
        Frame();
        if (fish.from == lastFrom) continue;
        lastFrom = fish.from;
        ++legs;
        float length = Vec3::Distance(fish.to, fish.from);
        EXPECT_GE(length, 100);
        EXPECT_LE(length, 500);
        // The time grows with the length, 0.6 s for 100 units and 3 s for 500, which is what keeps
        // the speed the same on every leg.
        EXPECT_NEAR(fish.moveTime, length * 0.006f, 1e-4);
        EXPECT_GE(fish.to.y, -WKConstants::SCREEN_HEIGHT / 2 + 30);
        EXPECT_LE(fish.to.y, -650);
        // Never upside down: heading left it is mirrored top to bottom.
        EXPECT_EQ(fish.GetTransform().GetLocalScale().y, fish.from.x > fish.to.x ? -1 : 1);
    }
    // Even if each leg had the full 3 s, two minutes would hold 40 of them; shorter ones push the
    // count above that.
    EXPECT_GT(legs, 40);
}

TEST_F(SceneActors, TheSharkRisesOnARandomSideRestsASecondAndLeavesOnTheOther) {
    StartWith(19);
    Transform& shark = Actor<SharkController>("shark").GetTransform();
    struct Rest {
        float start, end;
        float x;
        float cameFrom, leftTo;  // x 2.9 s before and after the rest
    };
    std::vector<Rest> rests;
    std::vector<Vec3> track;
    // The whole track is recorded first, because the checks look both back and ahead from each
    // rest.
    for (int i = 0; i < 60 * 90; ++i) {
        Frame();
        track.push_back(shark.GetLocalPosition());
    }
    // The first sample is taken after one frame, so time t is found at index t * 60 - 1: one
    // second is index 59. Times outside the track are clamped to its ends.
    auto at = [&](float t) { return track[std::clamp<int>(std::lround(t * 60) - 1, 0, track.size() - 1)]; };
    for (size_t i = 0; i < track.size(); ++i) {
        bool resting = track[i].y == SharkController::SURFACE_Y;
        float t = (i + 1) * FRAME;
        // A resting sample more than two frames after the last one opens a new rest; a closer one
        // extends the current rest. A rest that ended at 7 s is prolonged by a sample at 7.02 s,
        // while one at 18 s starts the next.
        if (resting && (rests.empty() || rests.back().end < t - 2 * FRAME)) rests.push_back({t, t, track[i].x, 0, 0});
        else if (resting) rests.back().end = t;
    }
    ASSERT_GE(rests.size(), 5u);
    EXPECT_NEAR(rests[0].start, 3 + 3, 2 * FRAME) << "the first crossing starts 3 s after it appears";
    bool left = false, right = false;
    // The last rest is left out: it has no successor to measure against, and the end of the
    // recording may cut it short.
    for (size_t i = 0; i < rests.size() - 1; ++i) {
        const Rest& r = rests[i];
        EXPECT_EQ(std::abs(r.x), 100);
        EXPECT_NEAR(r.end - r.start, 1, 2 * FRAME);
        // Multiplying by the resting x makes one check serve both sides. Resting at -100, a
        // position of -150 gives 15000, so it was further out on the same side; a product below
        // -10000 means further out on the other.
        EXPECT_GT(at(r.start - 2.9f).x * r.x, 100 * 100) << "it rises on the side it rests";
        EXPECT_LT(at(r.end + 2.9f).x * r.x, -100 * 100) << "and leaves on the other";
        // It left 3 s after the rest; the next crossing starts 5 s later and takes 3 s.
        EXPECT_NEAR(rests[i + 1].start - r.end, 3 + 5 + 3, 3 * FRAME);
        (r.x > 0 ? right : left) = true;
    }
    EXPECT_TRUE(left && right);
}

TEST_F(SceneActors, ASparrowFidgetsInPlaceThenFliesOffOnceForGood) {
    StartWith(4);
    SparrowController& sparrow = Actor<SparrowController>("sparrow_1");
    WKFrameAnimation& pictures = *sparrow.frameAnimation;
    Vec3 perch = sparrow.GetTransform().GetLocalPosition();
    for (int i = 0; i < 60 * 12; ++i) {
        Frame();
        // Twelve seconds of fidgeting must never reach a flying picture.
        EXPECT_LE(pictures.currentFrame, SparrowController::LAST_PERCHED_FRAME);
    }
    EXPECT_EQ(sparrow.GetTransform().GetLocalPosition(), perch);
    sparrow.FlyAway();
    sparrow.FlyAway();
    // The take-off is not immediate, so the measurement starts after a delay of 0.2 s and one
    // frame to spare.
    Seconds(0.2f + FRAME);
    EXPECT_FALSE(sparrow.waiting);
    Vec3 before = sparrow.GetTransform().GetLocalPosition();
    bool looped = false;
    int last = pictures.currentFrame;
    for (int i = 0; i < 60; ++i) {
        // If a repeated call began the take-off again, the sparrow would fall short of the
        // distance checked below.
        sparrow.FlyAway();  // later calls change nothing
        Frame();
        EXPECT_GE(pictures.currentFrame, SparrowController::FIRST_FLYING_FRAME);
        EXPECT_LE(pictures.currentFrame, SparrowController::LAST_FLYING_FRAME);
        // A picture number lower than the one before means that the flying pictures have started
        // over.
        looped |= pictures.currentFrame < last;
        last = pictures.currentFrame;
    }
    EXPECT_TRUE(looped);
    Vec3 moved = sparrow.GetTransform().GetLocalPosition() - before;
    // Sixty frames are one second, so the distance covered equals the velocity in number.
    EXPECT_NEAR(moved.x, sparrow.velocity.x, 1);
    EXPECT_NEAR(moved.y, sparrow.velocity.y, 1);
}

TEST_F(SceneActors, ABirdWaitsForTheCameraUnlessAShowLetsItGo) {
    StartWith(11);
    BirdController& bird = Actor<BirdController>("bird_1_1");
    Vec3 start = bird.GetTransform().GetLocalPosition();
    Seconds(3);
    EXPECT_EQ(bird.GetTransform().GetLocalPosition(), start);
    SetCameraY(bird.activationHeight + 1);
    Frame();  // it sets off; the move begins with the next frame
    // Lowering the camera again shows that the height only triggers the flight and is not needed
    // to keep it going.
    SetCameraY(0);
    Seconds(1);
    EXPECT_NEAR(bird.GetTransform().GetLocalPosition().x, start.x + bird.velocity.x, 1);

    BirdController& other = Actor<BirdController>("bird_1_2");
    start = other.GetTransform().GetLocalPosition();
    // A pause followed by a resume has to set this bird moving with the camera back at 0.
    other.PauseAnimation();
    other.ResumeAnimation();
    Seconds(1);
    EXPECT_NEAR(other.GetTransform().GetLocalPosition().x, start.x + other.velocity.x, 1);
}

TEST_F(SceneActors, TheWaveLayersScrollAgainstEachOtherAndBob) {
    StartWith(1);
    WaterController& water = *Play().water;
    EXPECT_FLOAT_EQ(water.waveSize, 100);
    Transform& back = water.backLayer->GetTransform();
    Transform& front = water.frontLayer->GetTransform();
    for (int i = 0; i < 60 * 10; ++i) {
        Frame();
        float t = water.liveTime;
        // fmod keeps the sign of its first argument, so the back layer stays between -100 and 0
        // and the front layer between 0 and 100. After 5 s the back layer stands at -25, not -125:
        // it has jumped back by one wave length, which leaves the picture looking unbroken.
        EXPECT_NEAR(back.GetLocalPosition().x, std::fmod(-25 * t, 100.0f), 1e-3);
        EXPECT_NEAR(front.GetLocalPosition().x, std::fmod(25 * t, 100.0f), 1e-3);
        EXPECT_LE(back.GetLocalPosition().x, 0);
        EXPECT_GE(front.GetLocalPosition().x, 0);
        // The layers bob by up to 4 units in opposite directions, each around its own resting
        // height.
        EXPECT_NEAR(back.GetLocalPosition().y - water.backLayerY, 4 * std::sin(3 * t), 1e-3);
        EXPECT_NEAR(front.GetLocalPosition().y - water.frontLayerY, -4 * std::sin(3 * t), 1e-3);
    }
}

}  // namespace
