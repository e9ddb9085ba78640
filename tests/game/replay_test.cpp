#include <gtest/gtest.h>

#include <algorithm>

#include "engine/overlay/Overlay.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/Services.h"
#include "game/frame/ScreenContents.h"
#include "game/frame/ScriptedPlay.h"
#include "game/frame/StateDump.h"
#include "game/progression/GameDataKeys.h"
#include "game/progression/PreferenceCodec.h"
#include "play_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

class ReplayTest : public GameTest {
protected:
    std::string AutoplayDump(uint64_t seed, int frames) {
        StartGame(seed, [&] {
            engine->GetScene().CreateObject("ScriptedPlay")->AddComponent<ScriptedPlay>()->autoplay = true;
        });
        Frames(frames);
        std::string dump = DumpRunState();
        TearDown();
        return dump;
    }
};

TEST_F(ReplayTest, AnAutoplayRunRepeatsExactlyWithTheSameSeed) {
    std::string first = AutoplayDump(7, 20000);
    std::string second = AutoplayDump(7, 20000);
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("\"landed\""), std::string::npos);
    EXPECT_NE(first, AutoplayDump(8, 20000)) << "another seed plays another game";
}

// Unattended, the bot plays run after run: it declines every second chance and leaves
// every lose screen, or takes every second chance, watches the video and closes it.
// From a first launch its way goes from the menu through the tutorial into the first
// run, and from a lose screen back to the menu and into the next run. The first run's
// coins pay for the water: the menu forces that purchase, and the bot buys, watches
// the show and taps to continue on to the menu and the next run.
TEST_F(ReplayTest, AutoplayGoesThroughTheEndOfEachRun) {
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "taking second chances" : "declining them");
        RecordingAnalytics* analytics = nullptr;
        StartGame(7, [&] {
            auto recording = std::make_unique<RecordingAnalytics>();
            analytics = recording.get();
            engine->GetServices().analytics = std::move(recording);
            auto* bot = engine->GetScene().CreateObject("ScriptedPlay")->AddComponent<ScriptedPlay>();
            bot->autoplay = true;
            bot->acceptSecondChance = accept;
        });
        std::vector<std::string> tops;  // the top states in turn
        for (int i = 0; i < 40000; ++i) {
            Frame();
            std::string top = TopStateClassName();
            if (tops.empty() || tops.back() != top) tops.push_back(top);
        }
        auto next = tops.begin();
        for (const char* step : {"MainMenuState", "TutorialAnimationState", "PlayState", "ContinueForAdsState",
                                 "LoseState", "ForcedBuyFirstUpgradeState", "MainMenuState", "PlayState",
                                 "TapToContinueState", "MainMenuState", "PlayState", "LoseState", "MainMenuState",
                                 "PlayState"}) {
            next = std::find(next, tops.end(), step);
            ASSERT_NE(next, tops.end()) << "no " << step << " in its turn";
            ++next;
        }
        auto count = [&](const std::string& line) {
            return std::count(analytics->Events().begin(), analytics->Events().end(), line);
        };
        EXPECT_GE(GameData::GetInstance().GamesPlayed(), 2);
        EXPECT_EQ(GameData::GetInstance().GetUpgradesPurchased(), 1) << "the forced first purchase only";
        EXPECT_GE(count(accept ? "design Resurrect touch" : "design Close resurrection touch"), 1);
        EXPECT_EQ(count(accept ? "design Close resurrection touch" : "design Resurrect touch"), 0);
        EXPECT_FALSE(engine->GetOverlay().IsShowing());
        TearDown();
    }
}

// A first launch: the drops wait until the tutorial lets the first touch through, and
// the tutorial's shapes stack.
TEST_F(ReplayTest, ScriptedDropsLandSixShapes) {
    keepTutorial = true;
    StartGame(1, [&] {
        engine->GetScene().CreateObject("ScriptedPlay")->AddComponent<ScriptedPlay>()->drops = {0, 0, 0, 0, 0, 0};
    });
    Frames(900);
    // Six dropped shapes landed (a goal reached on the way adds a bonus balk).
    int dropped = 0;
    for (const auto& landing : Play().landings)
        if (landing.shape && !landing.shape->GetComponent<ShapeController>()->IsBonus()) ++dropped;
    EXPECT_EQ(dropped, 6);
    EXPECT_EQ(Play().state, GamePlayState::waitInput);
    EXPECT_GT(Play().score, 0);
}

TEST_F(ReplayTest, ARunWithASavedCharacterTheCatalogueLacksGoesOn) {
    // As an old save that selected character 7 leaves it.
    StartRun(1, [&] {
        PreferenceEntries prefs(engine->Prefs());
        prefs.SetBool(game_data_keys::PLAYER_PREFS, true);
        prefs.SetInt(game_data_keys::CURRENT_SPECIAL_FIGURE_ID, 7);
        prefs.SetBool(game_data_keys::NEED_SHOW_TUTORIAL, false);
    });
    UseOnlyShape(Play(), "shapes/test_block_200");  // blocks that stack straight up
    // A character would be due within the first five shapes; every turn brings a shape.
    for (int turn = 1; turn <= 8; ++turn) {
        ASSERT_TRUE(RunUntil([&] { return Play().spawnedShape.Get() != nullptr; })) << "turn " << turn;
        ShapeController* shape = Play().spawnedShape.Get();
        Drop(0);
        ASSERT_TRUE(RunUntil([&] { return shape->IsConvertedToStatic(); })) << "turn " << turn;
    }
    EXPECT_EQ(Play().state, GamePlayState::waitInput);
    EXPECT_EQ(GameData::GetInstance().GetCurrentCharacterID(), 7) << "the saved id is kept";
}

}  // namespace
