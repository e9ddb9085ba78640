// The daily reward: which day of the chain each start shows over a run of visit days,
// the screen's look of the chain, closing it, midnight, and the coins saved at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/menus/DailyRewardState.h"
#include "game/progression/GameDataKeys.h"
#include "game/progression/PreferenceCodec.h"
#include "screen_test_support.h"

using namespace stackora;
using namespace stackora::testing;
namespace keys = stackora::game_data_keys;

namespace {

constexpr int REWARDS[] = {20, 30, 50, 70, 200};
constexpr int COINS_BEFORE = 40;

class DailyRewardTest : public ScreenTest {
protected:
    // One start of the program at `when`, after the last one quit (which saves); the day
    // of the chain the reward screen shows (1 to 5), or 0 when none opens.
    int StartAt(Clock::TimePoint when) {
        std::map<std::string, PreferencesStore::Value> saved;
        if (engine) {
            engine->GetPlatform().NotifyQuit();
            saved = engine->Prefs().Entries();
        }
        engine.reset();
        Clock::SetFixed(when);
        StartGame(1, [&] {
            for (const auto& [key, value] : saved) {
                if (const auto* number = std::get_if<int64_t>(&value)) engine->Prefs().SetInt(key, *number);
                else engine->Prefs().SetString(key, std::get<std::string>(value));
            }
        });
        DailyRewardState* screen = Screen();
        return screen ? screen->rewardNumber + 1 : 0;
    }
    DailyRewardState* Screen() { return dynamic_cast<DailyRewardState*>(Manager().GetTopState()); }

    // The saved record of a player with a finished game who took `taken` rewards of the
    // chain and last visited the day before `when`: a start at `when` shows day taken + 1.
    // With `upgrades` bought (the water, unless told otherwise) no first purchase is forced.
    void StartWithRewardDue(int taken, Clock::TimePoint when, int upgrades = 1) {
        Clock::SetFixed(when);
        StartGame(1, [&] {
            PreferenceEntries prefs(engine->Prefs());
            prefs.SetBool(keys::PLAYER_PREFS, true);
            prefs.SetBool(keys::NEED_SHOW_TUTORIAL, false);
            prefs.SetInt(keys::GAMES_PLAYED, 1);
            prefs.SetInt(keys::COINS, COINS_BEFORE);
            prefs.SetInt(keys::UPGRADES_PURCHASED, upgrades);
            prefs.SetInt(keys::DAILY_REWARDS, taken);
            prefs.SetInt(keys::VISIT_DAYS_IN_A_ROW, taken);
            prefs.SetDateArray(keys::VISIT_DATES, {DotNetDateTime::FromUtcToLocal(when - std::chrono::hours(24))});
        });
    }
};

TEST_F(DailyRewardTest, EachStartShowsTheDayOfTheChainItsVisitsReached) {
    struct Start {
        int day;
        int shows;  // the day of the chain shown, 0 for none
        bool finishesAGame = false;
    };
    struct Case {
        const char* name;
        std::vector<Start> starts;
    };
    const Case cases[] = {
        {"the first start ever shows nothing; after a game, the next start that day shows day 1",
         {{0, 0, true}, {0, 1}}},
        {"five days in a row; the fifth starts the chain again at once, even on the same day",
         {{0, 0, true}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {4, 1}, {4, 0}, {5, 2}}},
        {"a second start on the day of a reward shows nothing", {{0, 0, true}, {0, 1}, {0, 0}, {1, 2}, {1, 0}}},
        {"a missed day holds the chain until a start on the day after a visit",
         {{0, 0, true}, {0, 1}, {2, 0}, {2, 0}, {3, 2}}},
        {"a gap of days in the middle of the chain", {{0, 0, true}, {0, 1}, {1, 2}, {6, 0}, {7, 3}, {8, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.reset();
        int coins = 0;
        for (size_t i = 0; i < c.starts.size(); ++i) {
            const Start& start = c.starts[i];
            EXPECT_EQ(StartAt(LocalTime(start.day, 10)), start.shows) << "start " << i + 1 << " on day " << start.day;
            if (start.shows) coins += REWARDS[start.shows - 1];
            // The coins came back from what the last run saved.
            EXPECT_EQ(GameData::GetInstance().GetCoins(), coins) << "start " << i + 1;
            if (start.finishesAGame) GameData::GetInstance().OnEndGame(3);
        }
    }
}

TEST_F(DailyRewardTest, TheScreenShowsTheDaysTakenStampsTodayAndPulsesItsReward) {
    StartWithRewardDue(2, LocalTime(0, 16, 54, 51));
    DailyRewardState* screen = Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->rewardNumber, 2);
    std::vector<std::string> days, values;
    for (int i = 0; i < DailyRewardState::DAYS; ++i) {
        days.push_back(screen->dayLabels[i]->GetText());
        values.push_back(screen->valueLabels[i]->GetText());
    }
    EXPECT_EQ(days, (std::vector<std::string>{"day 1", "day 2", "day 3", "day 4", "day 5"}));
    EXPECT_EQ(values, (std::vector<std::string>{"20", "30", "50", "70", "200"}));
    EXPECT_EQ(screen->nextRewardTimer->GetText(), "07:05:09") << "to midnight, two digits each";

    SpriteRenderer* today = screen->checks[2].Get();
    const Vec3 size = screen->checks[0]->GetTransform().GetLocalScale();
    for (int i : {0, 1}) EXPECT_TRUE(screen->checks[i]->IsEnabled() && screen->checks[i]->GetColor().a == 1) << i;
    for (int i : {3, 4}) EXPECT_FALSE(screen->checks[i]->IsEnabled()) << i;
    EXPECT_EQ(today->GetColor(), Color::White().WithAlpha(0));
    EXPECT_NEAR(today->GetTransform().GetLocalScale().x, size.x * 3, 1e-4f);
    EXPECT_EQ(screen->cards[1]->GetColor(), screen->takenCardColor);
    EXPECT_EQ(screen->cards[2]->GetColor(), screen->todayCardColor);
    EXPECT_EQ(screen->cards[3]->GetColor(), screen->comingCardColor);

    // Today's reward pulses by 15 % while the others keep their size.
    float smallest = 10, largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        float s = screen->rewards[2]->transform.GetLocalScale().x;
        smallest = std::min(smallest, s);
        largest = std::max(largest, s);
    }
    EXPECT_LT(smallest, 0.86f);
    EXPECT_GT(largest, 1.14f);
    EXPECT_EQ(screen->rewards[1]->transform.GetLocalScale().x, 1);

    RunFor(1.5f);  // 2.5 s in: the stamp has come down
    EXPECT_EQ(today->GetColor().a, 1);
    EXPECT_NEAR(today->GetTransform().GetLocalScale().x, size.x, 1e-4f);
}

// The reward opens over the main menu at start-up; however often the player asks to
// close, the reward closes once and the menu stays.
TEST_F(DailyRewardTest, TheButtonAndTheBackKeyCloseItOnceAfterTheFirstMoment) {
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "the claim button" : "the back key");
        engine.reset();
        StartWithRewardDue(0, LocalTime(0, 10));
        ASSERT_NE(Screen(), nullptr);
        EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "MainMenuState", "DailyRewardState"}));
        auto close = [&] { byButton ? Press("claim") : BackKey(); };

        RunFor(0.3f);
        close();
        RunFor(0.5f);
        ASSERT_NE(Screen(), nullptr) << "not in the first 0.75 s";
        close();
        close();
        RunFor(0.5f);
        EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "MainMenuState"}));
        RunFor(1);
        EXPECT_EQ(Play().coinsText->GetText(), std::to_string(COINS_BEFORE + REWARDS[0]))
            << "the coin counter counted up to the new balance";
    }
}

// The menu's checks come first at a start: with the water affordable and nothing bought,
// the reward opens over the forced first purchase, which waits under it.
TEST_F(DailyRewardTest, TheRewardOpensOverTheForcedFirstPurchase) {
    StartWithRewardDue(0, LocalTime(0, 10), 0);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "MainMenuState", "ForcedBuyFirstUpgradeState",
                                                           "DailyRewardState"}));
    RunFor(1);
    Press("claim");
    RunFor(0.5f);
    EXPECT_EQ(StateClassNames(),
              (std::vector<std::string>{"PlayState", "MainMenuState", "ForcedBuyFirstUpgradeState"}));
    EXPECT_EQ(GameData::GetInstance().GetCoins(), COINS_BEFORE + REWARDS[0]);
}

TEST_F(DailyRewardTest, MidnightClosesTheScreenByItself) {
    StartWithRewardDue(1, LocalTime(0, 23, 59, 58));
    DailyRewardState* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->nextRewardTimer->GetText(), "00:00:02");
    RunFor(1);
    Clock::Advance(std::chrono::seconds(3));
    Frame();
    EXPECT_TRUE(screen->nextReached);
    RunFor(0.5f);
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "MainMenuState"}));
    EXPECT_EQ(GameData::GetInstance().GetCoins(), COINS_BEFORE + 30) << "closing by any means keeps the reward";
}

// The reward reaches the store file the moment it is shown: a program that ends
// before the screen closes (killed, the battery gone) keeps it.
TEST_F(DailyRewardTest, TheRewardIsSavedTheMomentItIsShown) {
    dataDir = folder.Path();
    StartWithRewardDue(3, LocalTime(0, 10));
    ASSERT_NE(Screen(), nullptr);
    engine.reset();  // no quit, no save

    SqlitePreferencesStore store(folder.File("preferences.sqlite"));
    EXPECT_EQ(store.GetInt(keys::COINS), COINS_BEFORE + 70);
    EXPECT_EQ(store.GetInt(keys::DAILY_REWARDS), 4);
}

TEST_F(DailyRewardTest, AChainStoredOutsideItsFiveDaysStartsAgainAtDayOne) {
    LogCapture log;
    StartWithRewardDue(7, LocalTime(0, 10));
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->rewardNumber, 0);
    EXPECT_EQ(log.Count("the daily-reward chain stands at 7, outside its 5 days; it starts again at day 1"), 1)
        << log.Joined();
}

}  // namespace
