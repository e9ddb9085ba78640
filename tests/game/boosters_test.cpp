// Boosters in play: the boosters screen over a run, which booster acts with which stock
// and in which run, and what each does to the shape in hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/Services.h"
#include "game/frame/ChallengeRunStarter.h"
#include "game/gameplay/BoostersState.h"
#include "game/gui/WKButtonUpDownIcon.h"
#include "challenge_screens_support.h"
#include "play_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

// Plays a run until a test slab waits in the hand, opens the boosters screen over it, presses a
// booster and checks the shapes, the stock and the recorded analytics events. The tests call
// StartRunOf first and OpenBoosters after it; Choose needs the screen that OpenBoosters has
// brought up. The stock sits in the GameData singleton, which Stock and SetStock access directly,
// and the tests expect each StartRunOf to begin with a fresh one. Time passes in the helpers that
// run frames, so their waits decide what has already happened at a check.
class BoostersTest : public ChallengeScreensTest {
protected:
    // An endless run, or normal challenge `challenge` started as --challenge starts it,
    // with test slabs in the hand.
    void StartRunOf(int challenge = -1) {
        StartOnMenu();
        if (challenge < 0) {
            TapToPlay();
        } else {
            // The number is set after the component is added, so it has to be there before WaitFor
            // runs the first frame.
            auto* starter = engine->GetScene().CreateObject("starter")->AddComponent<ChallengeRunStarter>();
            starter->number = challenge;
            ASSERT_NE(WaitFor<PlayState>(120), nullptr);
        }
        UseOnlyShape(Play(), "shapes/test_slab");
        RunFor(0.5f);  // into the hand; the boosters button has faded in
    }
    // The play state's boosters button; the screen's buttons grow in.
    BoostersState* OpenBoosters() {
        Press("boosters_button");
        RunFor(0.4f);
        // Null while another state is on top, so callers have to check it before they use the
        // screen.
        return Top<BoostersState>();
    }
    // Chooses a booster on the open screen and gives it time to close and act.
    void Choose(const std::string& booster) {
        Press(booster);
        RunFor(0.25f);
    }
    int Stock(const std::string& booster) {
        const GameData& data = GameData::GetInstance();
        return booster == "rainbow" ? data.GetRainbowBoosters()
               : booster == "drop"  ? data.GetDropBoosters()
                                    : data.GetRotateBoosters();
    }
    // The conditional picks the field itself, not a copy, so the assignment reaches the saved
    // data. A name other than "rainbow" or "drop" means rotate, as in Stock.
    void SetStock(const std::string& booster, int n) {
        GameInfo& info = GameData::GetInstance().data;
        (booster == "rainbow" ? info.boosterRainbow : booster == "drop" ? info.boosterDrop : info.boosterRotate) = n;
    }
    std::vector<std::string> Events() const {
        return static_cast<RecordingAnalytics&>(*engine->GetServices().analytics).Events();
    }
};

// An accepted choice closes the screen and is reported once; a refused one leaves the screen open,
// the stock as it was and no event. Stock falls only if a shape is in hand: 3 becomes 2, but with
// the hand empty 3 stays 3 although the screen closes.
TEST_F(BoostersTest, ABoosterActsOnlyWithStockAShapeInHandAndNoTurningRule) {
    struct Case {
        const char* what;
        int challenge;  // -1: an endless run
        const char* booster;
        int stock;
        bool shapeFalling;  // dropped just before, so none waits in the hand
        bool closes;
        int stockAfter;
    };
    const Case cases[] = {
        {"none left: nothing happens", -1, "rainbow", 0, false, false, 0},
        {"a drop", -1, "drop", 3, false, true, 2},
        {"the last rotate", -1, "rotate", 1, false, true, 0},
        {"rotate in a plain challenge", 2, "rotate", 3, false, true, 2},
        {"rotate with shapes that turn by themselves", 9, "rotate", 3, false, false, 3},
        {"rotate with jiggling shapes", 1, "rotate", 3, false, false, 3},
        {"rotate with randomly turned shapes", 11, "rotate", 3, false, false, 3},
        {"a drop with the hand empty costs nothing", -1, "drop", 3, true, true, 3},
        {"a rotate with the hand empty costs nothing", -1, "rotate", 3, true, true, 3},
        {"a rainbow with the hand empty waits for the next shape", -1, "rainbow", 3, true, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartRunOf(c.challenge);
        SetStock(c.booster, c.stock);
        // The slab must still be falling when the booster is chosen, since its landing would bring
        // the next shape into the hand and the booster would then cost one.
        if (c.shapeFalling) Drop(0);
        BoostersState* screen = OpenBoosters();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->rotateText->GetText(), std::to_string(GameData::GetInstance().GetRotateBoosters()));
        // These match positions in the catalogue's "all" list: 1 is ReachGoalRock, 9
        // ReachGoalRotate and 11 ReachGoalRandomRotation, while 2 is a plain ReachGoal.
        bool locked = c.challenge == 9 || c.challenge == 1 || c.challenge == 11;
        EXPECT_NEAR(screen->buttonBoosterRotate->stateUp->GetColor().a, locked ? 0.3f : 1, 1e-3);
        EXPECT_EQ(screen->rotateText->GetColor().a == 0, locked);
        EXPECT_EQ(screen->rotateMark->GetColor().a == 0, locked);
        Choose(c.booster);
        EXPECT_EQ(Top<BoostersState>() == nullptr, c.closes);
        EXPECT_EQ(Stock(c.booster), c.stockAfter);
        const std::vector<std::string> events = Events();
        // Exactly one event is expected though several cases report the same booster, so the
        // record has to start empty with each run.
        bool reported = std::count(events.begin(), events.end(), "design booster_" + std::string(c.booster)) == 1;
        EXPECT_EQ(reported, c.closes);
    }
}

TEST_F(BoostersTest, TheRainbowPutsABonusBalkInPlaceOfTheShapeInHandEvenInAChallenge) {
    StartRunOf(2);
    // A Ref tests false once its shape is destroyed, which a raw pointer could not tell.
    Ref<ShapeController> inHand = Play().spawnedShape;
    Ref<ShapeController> next = Play().nextShape;
    ASSERT_NE(OpenBoosters(), nullptr);
    Choose("rainbow");
    EXPECT_EQ(Play().spawnedShape.Get(), nullptr);
    // The balk is not the spawned shape, so it is found as the newest entry of allObjects.
    ShapeController* balk = Play().allObjects.back()->GetComponent<ShapeController>();
    ASSERT_NE(balk, nullptr);
    EXPECT_TRUE(balk->IsBonus());
    RunFor(0.3f);
    EXPECT_FALSE(inHand) << "the shape in hand shrank out";
    ASSERT_TRUE(RunUntil([&] { return balk->IsConvertedToStatic(); }, 600));
    Frame();
    EXPECT_EQ(Play().spawnedShape.Get(), next.Get()) << "its landing brings the next shape";
    // The balk is counted and the slab it replaced is not.
    EXPECT_EQ(Play().shapesCount, 1);

    // Chosen while a shape falls, it waits for that one to land and replaces the next.
    StartRunOf();
    Drop(0);
    ASSERT_NE(OpenBoosters(), nullptr);
    Choose("rainbow");
    EXPECT_EQ(Play().allObjects.size(), 2u) << "only the falling shape in the air";
    ASSERT_TRUE(RunUntil([&] { return Play().shapesCount == 1; }, 600));
    Frames(2);
    EXPECT_EQ(Play().spawnedShape.Get(), nullptr);
    // allObjects holds 1 entry before anything falls, then 2 with the slab and 3 with the balk.
    ASSERT_EQ(Play().allObjects.size(), 3u);
    EXPECT_TRUE(Play().allObjects.back()->GetComponent<ShapeController>()->IsBonus());
    // One less than the three at the start of this run; the rainbow used in the challenge does not
    // count here.
    EXPECT_EQ(GameData::GetInstance().GetRainbowBoosters(), 2);
    ASSERT_TRUE(RunUntil([&] { return Play().shapesCount == 2; }, 600));
    EXPECT_EQ(Play().goalsReachedCounter, 0) << "the tower measured as it stands";
}

TEST_F(BoostersTest, TheDropThrowsTheShapeInHandAwayAndBringsTheNextOne) {
    StartRunOf();
    Ref<ShapeController> inHand = Play().spawnedShape;
    Ref<ShapeController> next = Play().nextShape;
    ASSERT_NE(OpenBoosters(), nullptr);
    Choose("drop");
    EXPECT_EQ(Play().spawnedShape.Get(), nullptr);
    RunFor(0.3f);
    EXPECT_FALSE(inHand);
    EXPECT_EQ(Play().spawnedShape.Get(), nullptr);
    // Choose and the waits put the two checks at 0.55 s and 0.65 s after the press. With 0.45 s
    // between the drop and the next shape, the drop has to act roughly between 0.1 s and 0.2 s
    // after the press.
    RunFor(0.1f);
    EXPECT_EQ(Play().spawnedShape.Get(), next.Get()) << "0.45 s after the drop";
    EXPECT_EQ(Play().allObjects.size(), 1u) << "nothing fell";
}

TEST_F(BoostersTest, EachRotateTurnsTheShapeInHandAQuarterClockwise) {
    StartRunOf();
    ShapeController& shape = *Play().spawnedShape;
    // The second round starts from the first one's -90, so the turns add up and the angle is not
    // wrapped to 180.
    for (float turned : {-90.0f, -180.0f}) {
        ASSERT_NE(OpenBoosters(), nullptr);
        Choose("rotate");
        RunFor(0.3f);
        EXPECT_NEAR(shape.GetTransform().GetLocalRotation(), turned, 1e-3);
        EXPECT_EQ(Play().spawnedShape.Get(), &shape);
    }
}

TEST_F(BoostersTest, TheBackKeyOrATouchBesideTheBoostersClosesTheScreenWithoutOne) {
    StartRunOf();
    ShapeController* inHand = Play().spawnedShape.Get();
    for (bool key : {true, false}) {
        SCOPED_TRACE(key);
        ASSERT_NE(OpenBoosters(), nullptr);
        if (key) {
            BackKey();
        } else {
            Down({0, -700});
            Frame();
            Up({0, -700});
            Frame();
        }
        RunFor(0.25f);
        EXPECT_EQ(Top<PlayState>(), &Play());
        EXPECT_EQ(Play().spawnedShape.Get(), inHand);
        EXPECT_EQ(Play().currentShape.Get(), nullptr) << "the touch that closed it picked nothing up";
    }
    // Nine is the untouched stock of all three boosters together.
    EXPECT_EQ(GameData::GetInstance().GetRainbowBoosters() + GameData::GetInstance().GetDropBoosters() +
                  GameData::GetInstance().GetRotateBoosters(),
              9);
}

}  // namespace
