/*
 * Runs the tower game frame by frame and checks what a landing sets off, from score, notes and
 * coins to goals, camera and the end of a run. The fixture starts a run and limits it to one slab
 * shape, so that stacking is repeatable. Tests then either drop shapes and wait for the physics,
 * or call the play state's methods directly to fix the outcome themselves. Sounds and haptics are
 * read from recordings that build up, so a test empties the notes or takes a count before the step
 * it measures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/services/Haptics.h"
#include "game/frame/ScreenContents.h"
#include "play_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

class LandingTest : public GameTest {
protected:
    void SetUp() override {
        StartRun();
        GameData::GetInstance().data.needShowTutorial = false;
        UseOnlyShape(Play(), "shapes/test_slab");
        Frames(30);
    }
    // Drops the shape in hand straight down at x and waits until the next one is in hand.
    void DropAndLand(float x = 0) {
        // Kept to tell the old shape from the next one by address; it is not dereferenced after
        // the drop.
        ShapeController* shape = Play().spawnedShape.Get();
        ASSERT_NE(shape, nullptr);
        Drop(x);
        // The hand may be empty for a while after a drop, hence the null test before the
        // comparison. A failed ASSERT leaves this helper, not the calling test.
        ASSERT_TRUE(RunUntil([&] { return Play().spawnedShape && Play().spawnedShape.Get() != shape; }));
    }
    // Notes started since the last call: (name, volume).
    std::vector<std::pair<std::string, float>> Notes() {
        std::vector<std::pair<std::string, float>> notes;
        // The prefix test drops other sounds, and substr(6) cuts "sound/", so "sound/correct_3" is
        // reported as "correct_3".
        for (const auto& play : engine->Audio().RecentPlays())
            if (play.clip.rfind("sound/correct_", 0) == 0) notes.push_back({play.clip.substr(6), play.volume});
        // Clears the other sounds too. A call whose result is ignored therefore serves as a reset.
        engine->Audio().ClearPlays();
        return notes;
    }
    DesktopHaptics& Haptics() { return static_cast<DesktopHaptics&>(engine->Haptics()); }
    // Counts since recording began, so callers compare with an earlier count.
    int Delivered(HapticKind kind) {
        const auto& all = Haptics().Delivered();
        return static_cast<int>(std::count(all.begin(), all.end(), kind));
    }
};

TEST_F(LandingTest, ScoreIsOnePointPer25Units) {
    struct Case {
        float height;
        int score;
    };
    // Parts of a point are cut off, not rounded: 49.99 / 25 is just under 2 and scores 1.
    for (const Case& c : std::vector<Case>{{0, 0}, {24.9f, 0}, {25, 1}, {49.99f, 1}, {500, 20}})
        EXPECT_EQ(PlayState::HeightToScore(c.height), c.score) << c.height;
    EXPECT_EQ(PlayState::ScoreToHeight(20), 500);
}

TEST_F(LandingTest, TheGoalCountsFromThreeUnitsBelowIt) {
    Play().SetGoalHeight(500);
    // Exactly 3 units short of 500 is not enough; 2.5 short, below, is.
    Play().towerOffsetY = Play().startTowerOffsetY + 497;
    EXPECT_FALSE(Play().IsGoalReached());
    Play().towerOffsetY = Play().startTowerOffsetY + 497.5f;
    EXPECT_TRUE(Play().IsGoalReached());
}

TEST_F(LandingTest, PerfectLandingsClimbTheNotesBurnFromTheFourthAndPayFromTheFifth) {
    Notes();
    for (int n = 1; n <= 5; ++n) {
        DropAndLand();
        EXPECT_EQ(Play().perfectCounter, n);
        EXPECT_EQ(Notes(), (std::vector<std::pair<std::string, float>>{{"correct_" + std::to_string(n), 0.8f}}));
        EXPECT_EQ(Play().burnMode, n >= 4) << n;
        // This is the whole balance, not a gain: it stays 0 through four landings and the fifth
        // brings the first coin.
        EXPECT_EQ(GameData::GetInstance().GetCoins(), n == 5 ? 1 : 0) << n;
    }
    // In burn mode the shape in hand burns and throws sparks from the pool.
    EXPECT_TRUE(Play().spawnedShape->IsBurning());
    Frames(10);
    EXPECT_GT(Play().particlesLayer->Children().size(), 0u);
    // A landing that is not perfect breaks the chain.
    ShapeController* shape = Play().spawnedShape.Get();
    // Waits just for the touch, then reports the landing by hand with false, so the test and not
    // the physics decides that it was imperfect.
    Drop(0);
    ASSERT_TRUE(RunUntil([&] { return shape->wasCollision; }));
    Play().OnShapeSleep(*Play().lastSpawnedShape, false);
    EXPECT_EQ(Play().perfectCounter, 0);
    EXPECT_EQ(Play().soundCounter, 1);
    EXPECT_FALSE(Play().burnMode);
}

TEST_F(LandingTest, APerfectLandingThatReachesTheGoalPlaysTheChordNotANote) {
    DropAndLand();
    // The next slab will take the tower past this goal.
    Play().SetGoalHeight(Play().TowerHeight() + 30);
    Notes();
    int successes = Delivered(HapticKind::Success);
    Drop(0);
    // Waits on the goal counter, not on a new shape in hand as DropAndLand does, because the goal
    // is the event under test.
    ASSERT_TRUE(RunUntil([&] { return Play().goalsReachedCounter == 1; }));
    auto notes = Notes();
    // Sorted so that the order in which the chord's three notes start does not matter.
    std::sort(notes.begin(), notes.end());
    EXPECT_EQ(notes, (std::vector<std::pair<std::string, float>>{{"correct_1", 0.6f}, {"correct_3", 0.6f}, {"correct_5", 0.6f}}));
    EXPECT_EQ(Play().perfectCounter, 2) << "it still counts in the chain";
    EXPECT_EQ(Delivered(HapticKind::Success), successes + 1) << "the goal's, not the perfect landing's";
}

TEST_F(LandingTest, GoalsRiseOnTheirScheduleAndPayMoreEachTime) {
    struct Goal {
        float nextHeight;
        int coins;
    };
    // From 500 the goal rises by 600, 680, 760, then 800 twice, while the reward grows by 2 coins
    // a time.
    std::vector<Goal> expected = {{1100, 5}, {1780, 7}, {2540, 9}, {3340, 11}, {4140, 13}};
    EXPECT_EQ(Play().goalHeight, 500);
    for (const Goal& goal : expected) {
        int before = GameData::GetInstance().GetCoins();
        Play().OnReachGoalHeight();
        EXPECT_EQ(Play().goalHeight, goal.nextHeight);
        EXPECT_EQ(GameData::GetInstance().GetCoins() - before, goal.coins);
    }
    EXPECT_EQ(Play().goalsReachedCounter, 5);
}

TEST_F(LandingTest, BonusBalksFallOverTheTopAndStayOutOfThePerfectChain) {
    DropAndLand();
    DropAndLand();
    // As after a goal: nothing in the hand while the balk falls.
    engine->GetScene().Destroy(&Play().spawnedShape->Object());
    // The handle is cleared along with the destroyed object, so the play state sees an empty hand.
    Play().spawnedShape = nullptr;
    int perfects = Play().perfectCounter;
    size_t objects = Play().allObjects.size();
    Play().SpawnBonusBalk(false);
    ASSERT_EQ(Play().allObjects.size(), objects + 1);
    ShapeController* balk = Play().allObjects.back()->GetComponent<ShapeController>();
    ASSERT_TRUE(balk && balk->IsBonus());
    EXPECT_NEAR(balk->GetTransform().GetLocalPosition().y, Play().towerOffsetY + 1500, 1e-3);
    EXPECT_EQ(balk->Object().Name(), "bonus_balk_1");
    // Forgets the notes of the two drops above, so that any note found later belongs to the balk.
    Notes();
    ASSERT_TRUE(RunUntil([&] { return balk->IsConvertedToStatic(); }));
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(Play().perfectCounter, perfects);
}

TEST_F(LandingTest, ChallengeRunsDropBalksOnlyWhenForced) {
    struct Quiet : ChallengeBase {
        bool IsUnstableFigures() override { return false; }
    };
    Play().challenge = std::make_shared<Quiet>();
    size_t objects = Play().allObjects.size();
    // Unforced, the call must add nothing while this challenge refuses unstable figures; the
    // forced call below overrides that.
    Play().SpawnBonusBalk(false);
    EXPECT_EQ(Play().allObjects.size(), objects);
    Play().SpawnBonusBalk(true);
    ASSERT_EQ(Play().allObjects.size(), objects + 1);
    EXPECT_EQ(Play().allObjects.back()->Name(), "bonus_balk_1");
}

TEST_F(LandingTest, NearlySquareAnglesSnapExactly) {
    DropAndLand();
    ShapeController* last = Play().lastSpawnedShape.Get();
    struct Case {
        float angle, snapped;
    };
    // 0.7 degrees off snaps, a full degree off (181) does not. 359.4 goes up to 360 and is not
    // wrapped to 0.
    for (const Case& c : std::vector<Case>{{89.3f, 90}, {0.7f, 0}, {359.4f, 360}, {181, 181}}) {
        last->GetTransform().SetLocalRotation(c.angle);
        Play().OnShapeSleep(*last, true);
        // The angle is checked after some frames, leaving the snap time to finish.
        Frames(20);
        EXPECT_NEAR(last->GetTransform().GetLocalRotation(), c.snapped, 1e-4) << c.angle;
    }
}

TEST_F(LandingTest, TheCameraFollowsTheTowerUpAndHiddenCollidersSwitchOff) {
    for (int i = 0; i < 30; ++i) DropAndLand();
    // Lets the camera catch up with the tower; it should settle 150 above the tower's offset.
    Frames(200);
    Camera* camera = Play().GetGameCamera();
    EXPECT_NEAR(camera->GetTransform().GetLocalPosition().y, Play().towerOffsetY + 150, 1);
    // The pieces far below the view no longer collide; the scan starts after them.
    EXPECT_GT(Play().disableIterator, 3);
    EXPECT_FALSE(Play().allObjects[1]->GetComponent<PolygonCollider2D>()->IsEnabled());
    EXPECT_TRUE(Play().allObjects.back()->GetComponent<PolygonCollider2D>()->IsEnabled());
}

TEST_F(LandingTest, LosingTwiceInOneStepEndsTheRunOnce) {
    for (int i = 0; i < 3; ++i) DropAndLand();
    size_t objects = Play().allObjects.size();
    int failures = Delivered(HapticKind::Failure);
    Play().Lose(true);
    // No frame runs between the two calls. A second one that took effect would remove another
    // object and send another failure haptic.
    Play().Lose(true);
    EXPECT_EQ(Play().state, GamePlayState::waitNextState);
    EXPECT_EQ(Play().allObjects.size(), objects - 1);
    EXPECT_EQ(Delivered(HapticKind::Failure), failures + 1);
}

TEST_F(LandingTest, ALostRunPlantsTheFlagEndsOnTheLoseScreenAndReturnsToTheMenu) {
    for (int i = 0; i < 3; ++i) DropAndLand();
    // Kept to compare with the play state found after the return to the menu, which must be a
    // different object.
    PlayState* lost = &Play();
    // Copied before the fall, since the best score is checked against it once the run is over.
    int score = lost->score;
    EXPECT_GT(score, 0);
    Drop(400);  // held at x = 385, past the pedestal: it falls out of view
    ASSERT_TRUE(RunUntil([&] { return lost->state == GamePlayState::waitNextState; }));
    // A second chance, if one is offered, runs out by itself.
    ASSERT_TRUE(RunUntil([&] { return engine->GetScene().Find("roof_flag") != nullptr; }, 400));
    ASSERT_TRUE(RunUntil([&] { return TopStateClassName() == "LoseState"; }, 300));
    EXPECT_EQ(GameData::GetInstance().GamesPlayed(), 1);
    EXPECT_EQ(GameData::GetInstance().GetBestScore(), score);
    Down({0, -WKConstants::SCREEN_HEIGHT * 0.4f});  // a tap beside the buttons
    // A frame between press and release lets the game see them as separate steps of one tap.
    Frame();
    Up({0, -WKConstants::SCREEN_HEIGHT * 0.4f});
    ASSERT_TRUE(RunUntil([&] { return TopStateClassName() == "MainMenuState"; }, 120));
    ASSERT_NE(PlayState::GetInstance(), lost);
    TapToPlay();
    EXPECT_EQ(Play().state, GamePlayState::waitInput);
    EXPECT_NE(Play().spawnedShape.Get(), nullptr);
    EXPECT_EQ(Play().shapesCount, 0);
}

TEST_F(LandingTest, CoinsEarnedAtTheLargestBalanceStopThere) {
    constexpr int MOST = std::numeric_limits<int32_t>::max();
    // One below the limit: the chain's coin fills the balance to 2147483647, and the goal's 7
    // would overflow if they were simply added.
    GameData::GetInstance().data.coins = MOST - 1;
    DropAndLand();
    Play().AddCoinsForPerfectChain(*Play().lastSpawnedShape);  // a burning landing's coin
    Play().AddCoins(7);                                        // and a goal's
    // Gives the coin label time to reach the final figure before its text is compared.
    Frames(60);
    EXPECT_EQ(GameData::GetInstance().GetCoins(), MOST);
    ASSERT_NE(Play().coinsText.Get(), nullptr);
    EXPECT_EQ(Play().coinsText->GetText(), std::to_string(MOST));
}

}  // namespace
