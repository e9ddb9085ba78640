// The lose screen over the play state: what it shows for a run, the ways out, and the
// double reward, against recording ad, analytics and leaderboard services.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/PreferencesStore.h"
#include "engine/prefs_test_support.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/RecordingLeaderboard.h"
#include "engine/services/RecordingRewardedVideo.h"
#include "engine/services/Services.h"
#include "game/frame/ScreenContents.h"
#include "game/frame/States.h"
#include "game/gameplay/LoseState.h"
#include "game/gui/WKGuiObject.h"
#include "game/progression/GameDataKeys.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

// Puts the lose screen over a started run and checks its texts, its exits and the double reward.
// Start swaps in recording services and begins a run, and Show pushes the lose screen with a
// chosen score, coin gain and earlier best. The tests then tap its buttons or call the video
// listener themselves, and read the outcome from the game data, the preferences, the recorders and
// the state stack. The earlier best must be in the game data before the screen gets its result,
// which Show takes care of.
class LoseScreenTest : public GameTest {
protected:
    void SetUp() override { Start(); }
    // Kept apart from SetUp so that a derived fixture can prepare the engine's configuration first
    // and then run the same start.
    void Start() {
        StartGame(1, [this] {
            Services& services = engine->GetServices();
            auto video = std::make_unique<RecordingRewardedVideo>();
            auto analytics = std::make_unique<RecordingAnalytics>();
            auto board = std::make_unique<RecordingLeaderboard>();
            // The raw pointers are taken before the moves below, which leave the local unique_ptrs
            // null. The locals hide the members of the same names, hence the explicit this.
            this->video = video.get();
            this->analytics = analytics.get();
            this->board = board.get();
            services.rewardedVideo = std::move(video);
            services.analytics = std::move(analytics);
            services.leaderboard = std::move(board);
        });
        GameData::GetInstance().data.needShowTutorial = false;
        TapToPlay();  // the lose screen ends a run
    }

    // The lose screen as the play state shows it at the end of a run.
    LoseState& Show(int score, int coinsMade, int bestBefore = 0) {
        GameData::GetInstance().data.bestScore = bestBefore;
        auto* lose = dynamic_cast<LoseState*>(Manager().PushState(States::LOSE_STATE));
        EXPECT_NE(lose, nullptr);
        // The result arrives only after the push, so the screen has no score or coins to show
        // until this call.
        lose->InitData(score, coinsMade);
        Frames(40);  // the buttons have grown in
        return *lose;
    }
    void Tap(Vec2 at) {
        Down(at);
        Frame();
        Up(at);
        Frame();
    }
    void Tap(WKGuiObject& button) { Tap(button.GetTransform().GetPosition().XY()); }
    int Events(const std::string& line) {
        return static_cast<int>(std::count(analytics->Events().begin(), analytics->Events().end(), line));
    }
    std::string CoinsShown() { return Play().coinsText->GetText(); }

    // These three do not own their recorders: the engine's Services do, so the pointers are good
    // only as long as those services live.
    RecordingRewardedVideo* video = nullptr;
    RecordingAnalytics* analytics = nullptr;
    RecordingLeaderboard* board = nullptr;
};

TEST_F(LoseScreenTest, TheDoubleRewardIsOfferedFromFiveCoinsWhenAVideoIsReady) {
    struct Case {
        int coinsMade;
        bool videoReady;
        bool offered;
    };
    // 4 and 5 coins stand on either side of the limit, and 12 with and without a video shows that
    // coins alone are not enough.
    for (const Case& c : {Case{4, true, false}, Case{5, true, true}, Case{12, false, false}, Case{12, true, true}}) {
        SCOPED_TRACE(std::to_string(c.coinsMade) + (c.videoReady ? " coins, a video ready" : " coins, no video"));
        video->loaded = c.videoReady;
        LoseState& lose = Show(20, c.coinsMade);
        EXPECT_EQ(lose.doubleRewardButton->Object().ActiveInHierarchy(), c.offered);
        if (c.offered) {
            EXPECT_EQ(lose.rewardValueText->GetText(), "+" + std::to_string(c.coinsMade));
            EXPECT_EQ(lose.rewardedValue, c.coinsMade);
        }
        // Takes the screen off again, so the next case pushes its own over the same run.
        Manager().PopState();
    }
}

TEST_F(LoseScreenTest, ARibbonMarksOnlyABeatenBestAndShortBestsMoveTheirPanel) {
    struct Case {
        const char* name;
        int bestBefore, score;
        bool ribbon;
        std::string bestShown;
        Vec3 panel;
    };
    // The panel's x depends on the digits of the best: 60 for one, 35 for two, 0 for three. A
    // ribbon needs an earlier best above zero and a higher score, so 15 after 0 and 12 after 12
    // both go without. The beaten best leaves its last two fields empty because they are read only
    // when there is no ribbon.
    const Case cases[] = {
        {"the first game ever", 0, 15, false, "15", {35, 0, 0}},
        {"a beaten best", 10, 27, true, "", {}},
        {"an equalled best", 12, 12, false, "12", {35, 0, 0}},
        {"a one-digit best", 7, 4, false, "7", {60, 0, 0}},
        {"a three-digit best", 123, 8, false, "123", {0, 0, 0}},  // where the screen put it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before Show, because showing the result is what raises the count.
        int games = GameData::GetInstance().GamesPlayed();
        LoseState& lose = Show(c.score, 0, c.bestBefore);
        EXPECT_EQ(GameData::GetInstance().GamesPlayed(), games + 1) << "the lose screen records the game";
        EXPECT_EQ(lose.scoreLabel->GetText(), std::to_string(c.score));
        EXPECT_EQ(lose.bestScoreRibbon->Object().ActiveInHierarchy(), c.ribbon);
        EXPECT_EQ(lose.bestScoreLabel->Object().ActiveInHierarchy(), !c.ribbon);
        if (!c.ribbon) {
            EXPECT_EQ(lose.bestScoreLabel->GetText(), c.bestShown);
            EXPECT_EQ(lose.bestScorePanel->transform.GetLocalPosition(), c.panel);
        }
        Manager().PopState();
    }
}

TEST_F(LoseScreenTest, ATouchNoButtonTakesOrTheBackKeyLeavesForTheMenu) {
    struct Case {
        const char* name;
        std::function<void(LoseState&)> act;
    };
    const Case cases[] = {
        {"a tap beside the buttons", [&](LoseState&) { Tap({0, -WKConstants::SCREEN_HEIGHT * 0.4f}); }},
        {"the back key",
         [&](LoseState&) {
             engine->GetInput().InjectKey(Key::Escape, true);
             Frame();
         }},
        {"a tap on the score", [&](LoseState& lose) { Tap(lose.scoreLabel->GetTransform().GetPosition().XY()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoseState& lose = Show(20, 0);
        c.act(lose);
        // Checked right after the input, while the lose screen still lies under the transition.
        EXPECT_EQ(StateClassNames(),
                  (std::vector<std::string>{"PlayState", "LoseState", "LoseToMainMenuTransitionState"}));
        Frames(40);  // the shade in and out: a fresh play state under the menu
        // Fatal on purpose: TapToPlay and the next case can only work from the menu.
        ASSERT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "MainMenuState"}));
        TapToPlay();  // the next run
    }
}

TEST_F(LoseScreenTest, TheLeaderboardButtonOpensTheBoardAndStaysOnTheScreen) {
    LoseState& lose = Show(20, 0);
    WKGuiObject& button = *lose.buttonLeaderboard;
    // With no coins made there is no double reward on offer, and the leaderboard button stands in
    // the middle.
    EXPECT_EQ(button.GetTransform().GetLocalPosition().x, 0);
    Tap(button);
    EXPECT_EQ(board->viewsShown, 1);
    EXPECT_EQ(Events("design leaderboards touch"), 1);
    // The recording board only counts the request, so no other state comes on top and the lose
    // screen must still be there.
    EXPECT_EQ(Manager().GetTopState(), &lose);
}

TEST_F(LoseScreenTest, AWatchedVideoDoublesTheRewardAndSavesIt) {
    video->loaded = true;
    GameData::GetInstance().data.coins = 20;  // 8 of them made in the run
    LoseState& lose = Show(30, 8);
    Tap(*lose.doubleRewardButton);
    ASSERT_EQ(video->showCount, 1);

    // The test plays the video service's part by calling the listener itself, first with a video
    // that was not watched to the end.
    video->listener->onRewardedVideoClosed(false);  // closed early: nothing
    Frames(60);
    EXPECT_EQ(GameData::GetInstance().GetCoins(), 20);
    EXPECT_TRUE(lose.doubleRewardButton->Object().ActiveInHierarchy());

    Tap(*lose.doubleRewardButton);
    video->listener->onRewardedVideoFinished(1, "reward");
    // 20 + 8 = 28: the gain is the run's coins, not the amount of 1 passed by the callback. No
    // frame runs in between, so the coins must be added inside the callback itself.
    EXPECT_EQ(GameData::GetInstance().GetCoins(), 28);
    EXPECT_EQ(engine->Prefs().GetInt(game_data_keys::COINS), 28) << "saved at once";
    EXPECT_FALSE(lose.doubleRewardButton->Object().ActiveInHierarchy());
    Frames(60);
    EXPECT_EQ(CoinsShown(), "28") << "the play state's coins count up";
}

// A screen over the lose screen (a new character, say) when the video ends: the coins
// count, but the screen that is not on top keeps its looks.
TEST_F(LoseScreenTest, UnderAnotherScreenTheRewardOnlyAddsTheCoins) {
    video->loaded = true;
    GameData::GetInstance().data.coins = 20;
    LoseState& lose = Show(30, 8);
    Tap(*lose.doubleRewardButton);
    // Taken before the reward, so the last check can tell that the counter was left alone.
    std::string shown = CoinsShown();
    Manager().PushState("prefabs/states/test_recorder");
    video->listener->onRewardedVideoFinished(1, "reward");
    Frames(60);
    EXPECT_EQ(GameData::GetInstance().GetCoins(), 28);
    EXPECT_EQ(engine->Prefs().GetInt(game_data_keys::COINS), 28);
    EXPECT_TRUE(lose.doubleRewardButton->Object().ActiveInHierarchy());
    EXPECT_EQ(CoinsShown(), shown);
}

// Against the store's real file, read by a second connection while the game still
// runs: the doubled coins are on disk before any later save point.
class LoseScreenFileTest : public LoseScreenTest {
protected:
    // The configuration hook has to be in place before Start builds the game, so this does not go
    // through the base SetUp, which would only call Start.
    void SetUp() override {
        adjustConfig = [this](EngineConfig& config) {
            config.persistentPreferences = true;
            config.dataDir = dir.Path();
        };
        Start();
    }
    // As a member it outlives TearDown, so the directory is there for as long as the game may
    // write to it.
    prefs_test::TempDir dir;
};

TEST_F(LoseScreenFileTest, TheDoubleRewardIsOnDiskAtOnce) {
    video->loaded = true;
    GameData::GetInstance().data.coins = 40;
    LoseState& lose = Show(12, 9);  // records the game: 40 coins on disk
    lose.OnDoubleRewardTouch();
    video->listener->onRewardedVideoFinished(1, "reward");
    // Opened after the callback with no frame run since, so only a save made within the callback
    // can be found: 40 + 9 = 49.
    prefs_test::RawDatabase file(dir.File("preferences.sqlite"));
    EXPECT_EQ(file.QueryInt("SELECT int_value FROM preferences WHERE key = 'COINS'"), 49);
}

}  // namespace
