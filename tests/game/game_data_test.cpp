/*
 * Checks the player's saved record: its rules for scores, coins, boosters, upgrades, visits and
 * challenges, and how it is stored, imported and recovered. Each test starts from a new player in
 * a folder of its own under a fixed clock, and Open replaces both the engine and the GameData
 * singleton to imitate a restart. By default preferences live in memory and vanish with the
 * engine, so tests that restart over saved data use Open(true), which keeps them in a SQLite file.
 * Those tests save or quit, close the engine when they need the file themselves, and then open
 * again to see what was loaded or logged.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>

#include "engine/app/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/prefs/SqlitePreferencesStore.h"
#include "game/progression/Challenges.h"
#include "game/progression/DailyChallengePicks.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataKeys.h"
#include "game/progression/PreferenceCodec.h"
#include "game/scene/IUpgrade.h"

using namespace stackora;
namespace fs = std::filesystem;
namespace keys = stackora::game_data_keys;

namespace {

const fs::path FIXTURES = fs::path(STACKORA_TEST_ASSETS_DIR).parent_path() / "fixtures" / "legacy";

// Reads in binary so that no byte is translated; a file that cannot be opened gives an empty
// string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
std::string FixtureBytes(const char* name) { return ReadBytes(FIXTURES / name); }

// A new player on a machine of its own: a data folder, a fixed clock, an engine.
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep the folders of tests running side by side apart.
        dir = fs::temp_directory_path() / ("stackora_game_data_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left, since a leftover store or
        // legacy file would change what Open loads.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Time moves only through Clock::Advance, so tests can compare stored times with Now()
        // exactly. Starting in the afternoon leaves room to move an hour on and still be in the
        // same day.
        Clock::SetFixed(std::chrono::system_clock::from_time_t(1766500000));  // a December afternoon
        Open();
    }
    void TearDown() override {
        // The engine goes first, so that nothing holds the store open when the folder is removed
        // below.
        engine.reset();
        GameData::ResetInstance();
        // The clock is shared by the whole process, so the fixed time must not stay behind for
        // later tests.
        Clock::SetFixed(std::nullopt);
        fs::remove_all(dir);
    }
    // Starts the program (again): a fresh engine over the same folder, data loaded.
    void Open(bool persistent = false) {
        // The old engine is gone before the new one opens the same folder. Nothing here calls
        // Save, so a test that wants its changes to survive must save or quit first.
        engine.reset();
        GameData::ResetInstance();
        EngineConfig config;
        config.dataDir = dir.string();
        config.persistentPreferences = persistent;
        engine = std::make_unique<Engine>(config);
        Data().Init();
        Data().Load();
    }
    // Looks the instance up at each call because Open replaces it; a reference taken from here
    // must not be used after the next Open or ResetInstance.
    GameData& Data() { return GameData::GetInstance(); }
    // The cast is unchecked and holds only for the in-memory preferences of Open(false); never
    // call this after Open(true). Tests compare with an earlier count, because a new engine brings
    // a new store.
    int SaveCount() { return static_cast<MemoryPreferencesStore&>(engine->Prefs()).SaveCount(); }
    void PutLegacyFile(const fs::path& from) {
        // Overwriting lets a test put a good file in the place of a broken one.
        fs::copy_file(from, dir / "stackora21.secret", fs::copy_options::overwrite_existing);
    }
    std::string Store() const { return (dir / "preferences.sqlite").string(); }
    // The program ends: the quit path saves.
    void Quit() { engine->GetPlatform().NotifyQuit(); }
    // Copies of a damaged store kept beside it.
    std::vector<std::string> DamagedCopies() const {
        // The whole name must match, so the live store preferences.sqlite is not counted as a
        // copy. The last group allows a number after the two digit groups.
        static const std::regex pattern(R"(preferences\.sqlite\.damaged-\d{8}-\d{6}(-\d+)?)");
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir))
            if (std::regex_match(entry.path().filename().string(), pattern)) found.push_back(entry.path().string());
        return found;
    }
    // An empty data folder, then a player with some progress saved in the real store file.
    void SaveAPlayer() {
        // The engine must let go of the store before its folder is deleted. Deleting the folder
        // also drops the copies made by an earlier case, so each case counts its copies from zero.
        engine.reset();
        fs::remove_all(dir);
        fs::create_directories(dir);
        Open(true);
        // These values all differ from a new player's (rainbow boosters 1 instead of 3, night mode
        // off instead of on), so a test can tell a loaded value from a default.
        Data().data.bestScore = 82;
        Data().data.coins = 153;
        Data().data.gamesPlayed = 9;
        Data().data.boosterRainbow = 1;
        Data().data.nightMode = false;
        Data().Save();
        // Closes the store so that a test can open the file itself and damage it; the next Open
        // makes a fresh GameData.
        engine.reset();
    }

    fs::path dir;
    std::unique_ptr<Engine> engine;
};

TEST_F(GameDataTest, ANewPlayerStartsWithTheNewPlayerValues) {
    const GameInfo& d = Data().data;
    EXPECT_EQ(d.coins, 0);
    EXPECT_EQ(d.boosterRainbow, 3);
    EXPECT_EQ(d.boosterDrop, 3);
    EXPECT_EQ(d.boosterRotate, 3);
    EXPECT_EQ(d.unlockedFigures, std::vector<int32_t>{0});
    EXPECT_EQ(Data().GetCurrentCharacterID(), 0);
    EXPECT_TRUE(d.nightMode && d.soundOn && d.vibrationEnabled && d.needShowTutorial);
    // Three daily challenges are picked, one from each table, and playable at once.
    ASSERT_EQ(d.dailyChallengesIDs.size(), 3u);
    for (int id : d.dailyChallengesIDs) EXPECT_GE(id, 0);
    // The first daily table has 44 entries, so valid picks run from 0 to 43.
    EXPECT_LT(d.dailyChallengesIDs[0], 44);
    EXPECT_TRUE(Data().IsDaylyChallengesAvailable());
    EXPECT_TRUE(Data().loaded);
}

// The cases build on one another. The first 15 raises the best from 0 but is not announced, 16
// beats 15 and is, and the later 15 and 0 leave 16 standing. Every game saves once, whatever its
// score, which gives the four saves at the end.
TEST_F(GameDataTest, OnEndGameTellsANewBestOnlyOverAnEarlierNonZeroBest) {
    struct Case {
        int score;
        bool newBest;
        int best;
    };
    int saves = SaveCount();
    for (const Case& c : std::vector<Case>{{15, false, 15}, {16, true, 16}, {15, false, 16}, {0, false, 16}}) {
        EXPECT_EQ(Data().OnEndGame(c.score), c.newBest) << c.score;
        EXPECT_EQ(Data().GetBestScore(), c.best);
    }
    EXPECT_EQ(Data().GamesPlayed(), 4);
    EXPECT_FALSE(Data().NeedShowTutorial());
    EXPECT_EQ(SaveCount(), saves + 4);
}

TEST_F(GameDataTest, CoinsNeverGoBelowZero) {
    Data().AddCoins(30);
    // 30 - 50 would be -20; the balance stops at 0 instead.
    Data().AddCoins(-50);
    EXPECT_EQ(Data().GetCoins(), 0);
}

TEST_F(GameDataTest, CoinsStopAtTheLargestBalance) {
    constexpr int32_t MOST = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t balance;
        int amount;
        int32_t after;
    };
    // A sum past the largest int32 stays at the limit: MOST - 2 + 5 would be 3 too many. Spending
    // from a full balance still works, and taking away the largest possible amount from 5 ends at
    // 0.
    for (const Case& c : std::vector<Case>{{MOST, 1, MOST},
                                           {MOST - 2, 5, MOST},
                                           {MOST, MOST, MOST},
                                           {MOST, -3, MOST - 3},
                                           {5, std::numeric_limits<int>::min(), 0}}) {
        Data().data.coins = c.balance;
        Data().AddCoins(c.amount);
        EXPECT_EQ(Data().GetCoins(), c.after) << c.balance << " + " << c.amount;
    }
}

TEST_F(GameDataTest, CountsStopAtTheLargestValueAndNeverGoNegative) {
    // A saved count may be anything from 0 to the largest int32: one more must not wrap.
    constexpr int32_t MOST = std::numeric_limits<int32_t>::max();
    GameInfo& d = Data().data;
    d.gamesPlayed = d.challengesPlayed = d.visitDaysInARow = MOST;
    d.boosterRainbow = d.boosterDrop = MOST;
    // With none left and none added below, spending one must leave 0, not -1.
    d.boosterRotate = 0;
    d.dailyRewards = MOST;
    d.visitDates = {DotNetDateTime::Today() - std::chrono::hours(12)};  // yesterday: one more day in a row
    Data().OnEndGame(5);
    Data().OnPlayChallenge();
    Data().OnVisitGame();
    Data().AddBoosters(1, 1, 0);
    Data().SpentRotateBooster();
    EXPECT_EQ(d.gamesPlayed, MOST);
    EXPECT_EQ(d.challengesPlayed, MOST);
    EXPECT_EQ(d.visitDaysInARow, MOST);
    EXPECT_EQ(d.boosterRainbow, MOST);
    EXPECT_EQ(d.boosterDrop, MOST);
    EXPECT_EQ(d.boosterRotate, 0);
    EXPECT_FALSE(Data().IsDailyRewardDue());  // as many days as rewards already
    // One reward fewer than the days in a row makes a reward due again, even right at the limit.
    d.dailyRewards = MOST - 1;
    EXPECT_TRUE(Data().IsDailyRewardDue());
}

TEST_F(GameDataTest, ChallengesAreRecordedOnce) {
    int saves = SaveCount();
    // The result tells whether a whole daily set was just finished, so an ordinary challenge gives
    // false even when it is newly recorded.
    EXPECT_FALSE(Data().CompleteChallenge(3, false, ChallengeType::normal));
    EXPECT_EQ(SaveCount(), saves + 1);
    EXPECT_FALSE(Data().CompleteChallenge(3, false, ChallengeType::normal));
    EXPECT_EQ(SaveCount(), saves + 1) << "a second completion changes and saves nothing";
    EXPECT_TRUE(Data().IsChallengeCompleted(3, ChallengeType::normal));
    // Normal and special challenges are recorded apart: number 3 done as normal says nothing about
    // special number 3.
    EXPECT_FALSE(Data().IsChallengeCompleted(3, ChallengeType::special));
    for (int n : {0, 1}) Data().CompleteChallenge(n, false, ChallengeType::normal);
    // With 0, 1 and 3 done, the first gap is 2; the highest completed number does not matter.
    EXPECT_EQ(Data().GetFirstUncompletedChallenge(), 2);
    Data().CompleteChallenge(5, false, ChallengeType::special);
    // Normal 3, 0 and 1 plus special 5 make 4: the total covers both kinds.
    EXPECT_EQ(Data().GetChallengesCompleted(), 4);
}

TEST_F(GameDataTest, CompletingAllThreeDailyChallengesStartsANewLockedSet) {
    // The slots are finished out of order on purpose: only the third completion returns true,
    // whichever slot it is.
    EXPECT_FALSE(Data().CompleteChallenge(0, true, ChallengeType::normal));
    EXPECT_FALSE(Data().CompleteChallenge(2, true, ChallengeType::normal));
    EXPECT_TRUE(Data().CompleteChallenge(1, true, ChallengeType::normal));
    // The flags already belong to the new set, so they are cleared at once although the set cannot
    // be played yet.
    EXPECT_EQ(Data().data.dailyChallengesCompleted, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Data().IsDaylyChallengesAvailable());
    EXPECT_EQ(Data().GetTimeBeforeDaylyChallenges(), "00:00:00") << "exactly one day: days are not shown";
    // 24:00:00 less 23:55:03 leaves 00:04:57; the five minutes added afterwards pass the end of
    // the wait by three seconds.
    Clock::Advance(std::chrono::hours(23) + std::chrono::minutes(55) + std::chrono::seconds(3));
    EXPECT_EQ(Data().GetTimeBeforeDaylyChallenges(), "00:04:57");
    Clock::Advance(std::chrono::minutes(5));
    EXPECT_TRUE(Data().IsDaylyChallengesAvailable());
}

TEST_F(GameDataTest, TheDailySetStaysUntilAllThreeAreDoneThenRestsForADay) {
    using namespace std::chrono;
    struct Step {
        seconds after;     // since the step before
        int complete;      // the daily slot completed then, or -1
        bool available;
        const char* countdown;
        bool newSet;
    };
    // The steps share one clock and one record, so their order matters. After the set is finished,
    // 5:30:00 of the day leaves 18:30:00, another 18:29:59 leaves one second, and the last second
    // opens the set at exactly 24 hours. The 72 hours that follow change nothing, because an
    // unfinished set does not expire.
    const Step steps[] = {
        {hours(0), -1, true, "00:00:00", false},
        {hours(30), 0, true, "00:00:00", false},  // the next day: still the same three
        {hours(50), 2, true, "00:00:00", false},
        {minutes(1), 1, false, "00:00:00", true},  // all three: a new set, in a day
        {hours(5) + minutes(30), -1, false, "18:30:00", false},
        {hours(18) + minutes(29) + seconds(59), -1, false, "00:00:01", false},
        {seconds(1), -1, true, "00:00:00", false},
        {hours(72), 1, true, "00:00:00", false},
    };
    std::vector<int32_t> picks = Data().data.dailyChallengesIDs;
    for (const Step& step : steps) {
        Clock::Advance(step.after);
        SCOPED_TRACE(&step - steps);
        // The short circuit keeps the steps marked -1 from completing anything; they only look at
        // the state after the time has passed.
        bool all = step.complete >= 0 && Data().CompleteChallenge(step.complete, true, ChallengeType::normal);
        EXPECT_EQ(all, step.newSet);
        EXPECT_EQ(Data().IsDaylyChallengesAvailable(), step.available);
        EXPECT_EQ(Data().GetTimeBeforeDaylyChallenges(), step.countdown);
        // The picks must stay the same until a set is finished. After that they are only taken
        // over as the new reference, not required to differ from the old ones.
        if (!step.newSet) {
            EXPECT_EQ(Data().data.dailyChallengesIDs, picks);
        }
        picks = Data().data.dailyChallengesIDs;
        // Each slot's challenge is its pick's entry of its table.
        Challenges catalogue;
        // The challenge is compared by class, height and text with a catalogue built here, so the
        // two need not be the same object.
        for (int slot = 0; slot < 3; ++slot) {
            std::shared_ptr<ChallengeBase> daily = Data().GetDaylyChallenge(slot);
            const auto& entry = catalogue.DailyTable(slot)[picks[slot]];
            ASSERT_NE(daily, nullptr);
            EXPECT_STREQ(daily->ClassName(), entry->ClassName());
            EXPECT_EQ(daily->GoalHeight(), entry->GoalHeight());
            EXPECT_EQ(daily->GetDescription(), entry->GetDescription());
        }
    }
    LogCapture log;
    // Slots run from 0 to 2; 3 is the first outside and gives null and one log line.
    EXPECT_EQ(Data().GetDaylyChallenge(3), nullptr);
    EXPECT_EQ(log.Count("no daily challenge in slot 3"), 1);
}

TEST_F(GameDataTest, SavedDailyChallengesOutsideTheirTablesAreDrawnAfresh) {
    // The tables hold 44, 41 and 41 challenges.
    struct Case {
        std::vector<int32_t> saved;
        std::vector<bool> kept;
    };
    // The first case holds the last valid index of each table, and 44 and 41 are the first ones
    // past the end. Each slot is judged alone: {5, -2, 41} keeps its 5 and draws the other two
    // again.
    for (const Case& c : std::vector<Case>{{{43, 40, 40}, {true, true, true}},
                                           {{44, 0, 7}, {false, true, true}},
                                           {{5, -2, 41}, {true, false, false}},
                                           {{5, 2147483647, 3}, {true, false, true}}}) {
        PreferenceEntries prefs(engine->Prefs());
        // This marker says that a record is stored; without it Load would not take the entries
        // below as a saved player.
        prefs.SetBool(keys::PLAYER_PREFS, true);
        prefs.SetIntArray(keys::DAILY_CHALLENGES_IDS, c.saved);
        prefs.SetBoolArray(keys::DAILY_CHALLENGES_COMPLETED, {true, false, true});
        // Only GameData is renewed. The engine stays, because the in-memory preferences just
        // written would be lost with it.
        GameData::ResetInstance();
        LogCapture log;
        Data().Init();
        Data().Load();
        const GameInfo& d = Data().data;
        ASSERT_EQ(d.dailyChallengesIDs.size(), 3u);
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_GE(d.dailyChallengesIDs[slot], 0) << c.saved[slot];
            EXPECT_LT(d.dailyChallengesIDs[slot], DAILY_TABLE_SIZES[slot]) << c.saved[slot];
            if (c.kept[slot]) {
                EXPECT_EQ(d.dailyChallengesIDs[slot], c.saved[slot]);
            }
        }
        bool allKept = c.kept == std::vector<bool>{true, true, true};
        // One line covers the whole set, even when two of its slots are drawn again.
        EXPECT_EQ(log.Count("saved daily challenges not in their tables"), allKept ? 0 : 1) << log.Joined();
        EXPECT_EQ(d.dailyChallengesCompleted, (std::vector<bool>{true, false, true})) << "completions are kept";
    }
}

TEST_F(GameDataTest, TwoDigitTexts) {
    // A part below zero is shown as 00, so no minus sign can get into a countdown.
    EXPECT_EQ(GameData::To2DigitsString(-3), "00");
    EXPECT_EQ(GameData::To2DigitsString(7), "07");
    EXPECT_EQ(GameData::To2DigitsString(42), "42");
}

TEST_F(GameDataTest, TheLastUpgradeIsTheFourthPedestal) {
    // 23 bought leaves exactly one of 24 upgrades.
    Data().data.upgradesPurchased = 23;
    Data().data.coins = 1000;
    EXPECT_EQ(Data().GetNextUpgradePrice(), 470);
    ASSERT_TRUE(Data().CanBuyUpgrade());
    auto upgrade = Data().BuyUpgrade();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->Name(), "UpgradePedestal 4");
    EXPECT_EQ(Data().GetCoins(), 530);
    // A price of -1 means that nothing is left to buy. The 530 coins remaining would pay the last
    // price again, so it is the end of the list that stops the purchase, not the balance.
    EXPECT_EQ(Data().GetNextUpgradePrice(), -1);
    EXPECT_FALSE(Data().CanBuyUpgrade());
    EXPECT_EQ(Data().BuyUpgrade(), nullptr);
}

TEST_F(GameDataTest, VisitsOnConsecutiveDaysCount) {
    struct Case {
        std::chrono::hours after;
        int inARow;
    };
    // The first visit counts one; then each later visit, relative to the one before.
    EXPECT_EQ(Data().data.visitDaysInARow, 0);
    Data().OnVisitGame();
    EXPECT_EQ(Data().data.visitDaysInARow, 1);
    // Each wait counts from the visit before. One hour stays within the day and adds nothing, two
    // steps of 24 hours reach 3, and the gap of 72 hours leaves the count at 3 without raising or
    // resetting it.
    for (const Case& c : std::vector<Case>{{std::chrono::hours(1), 1},   // the same day
                                           {std::chrono::hours(24), 2},  // the next day
                                           {std::chrono::hours(24), 3},
                                           {std::chrono::hours(72), 3}}) {  // after a gap
        Clock::Advance(c.after);
        Data().OnVisitGame();
        EXPECT_EQ(Data().data.visitDaysInARow, c.inARow);
    }
    // Every visit leaves a date, the second one on the same day included: the first visit plus
    // four.
    EXPECT_EQ(Data().data.visitDates.size(), 5u);
}

TEST_F(GameDataTest, TheDailyRewardChain) {
    Data().data.visitDaysInARow = 3;
    EXPECT_FALSE(Data().IsDailyRewardDue()) << "no reward before the first game";
    Data().data.gamesPlayed = 1;
    EXPECT_TRUE(Data().IsDailyRewardDue());
    Data().data.visitDaysInARow = 5;
    // Five rewards complete the chain. The fifth sets the reward count back to 0 and the days in a
    // row to 1, so the chain begins again with the current day.
    for (int reward = 0; reward < 5; ++reward) {
        EXPECT_EQ(Data().data.dailyRewards, reward);
        Data().OnGetDailyReward();
    }
    EXPECT_EQ(Data().data.dailyRewards, 0);
    EXPECT_EQ(Data().data.visitDaysInARow, 1);
    // The next reward is due at the midnight after today, stored as a plain date.
    DotNetDateTime next = Data().GetNextDailyRewardTime();
    EXPECT_EQ(next.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(next, DotNetDateTime::Today() + std::chrono::hours(24));
}

TEST_F(GameDataTest, EveryFieldSurvivesAQuitAndARestart) {
    // Values survive a restart only in the SQLite store, so the in-memory engine from SetUp is
    // replaced before anything is set.
    Open(true);
    GameInfo& d = Data().data;
    d.coins = 1234;
    d.bestScore = 77;
    d.gamesPlayed = 9;
    d.currentSpecialFigureId = 4;
    d.paidCharacter = true;
    d.unlockedFigures = {0, 4, 9};
    d.unlockedFiguresPaid = {2};
    d.nightMode = false;
    d.soundOn = false;
    d.vibrationEnabled = false;
    d.needShowTutorial = false;
    d.challengesCompleted = {0, 1, 2};
    d.upgradesPurchased = 5;
    d.challengesPlayed = 6;
    d.dailyChallengesCompleted = {true, false, true};
    d.dailyChallengesIDs = {40, 1, 2};
    d.boosterRainbow = 1;
    d.boosterDrop = 0;
    d.boosterRotate = 8;
    d.dailyRewards = 2;
    d.visitDaysInARow = 3;
    // These two calls fill the visit list and the next reward date, and raise dailyRewards from 2
    // to the 3 expected below.
    Data().OnVisitGame();
    Data().OnGetDailyReward();
    // Must be a copy: d refers to the instance that the next Open destroys.
    GameInfo before = d;
    engine->GetPlatform().NotifyQuit();  // the program ends: the quit path saves

    Open(true);
    const GameInfo& after = Data().data;
    EXPECT_EQ(after.coins, 1234);
    EXPECT_EQ(after.bestScore, 77);
    EXPECT_EQ(after.gamesPlayed, 9);
    EXPECT_EQ(after.currentSpecialFigureId, 4);
    EXPECT_TRUE(after.paidCharacter);
    EXPECT_EQ(after.unlockedFigures, before.unlockedFigures);
    EXPECT_EQ(after.unlockedFiguresPaid, before.unlockedFiguresPaid);
    EXPECT_FALSE(after.nightMode || after.soundOn || after.vibrationEnabled || after.needShowTutorial);
    EXPECT_EQ(after.challengesCompleted, before.challengesCompleted);
    EXPECT_EQ(after.upgradesPurchased, 5);
    EXPECT_EQ(after.challengesPlayed, 6);
    EXPECT_EQ(after.dailyChallengesCompleted, before.dailyChallengesCompleted);
    EXPECT_EQ(after.dailyChallengesIDs, before.dailyChallengesIDs);
    EXPECT_EQ(after.boosterRainbow, 1);
    EXPECT_EQ(after.boosterDrop, 0);
    EXPECT_EQ(after.boosterRotate, 8);
    EXPECT_EQ(after.dailyRewards, 3);
    EXPECT_EQ(after.visitDaysInARow, before.visitDaysInARow);
    ASSERT_EQ(after.visitDates.size(), 1u);
    // The binary form carries the kind of the time as well as its ticks, so both must survive the
    // restart.
    EXPECT_EQ(after.visitDates[0].ToBinary(), before.visitDates[0].ToBinary());
    EXPECT_EQ(after.nextDailyRewardTime.ToBinary(), before.nextDailyRewardTime.ToBinary());
    EXPECT_EQ(after.nextDailyChallengeTime.ToBinary(), before.nextDailyChallengeTime.ToBinary());
}

TEST_F(GameDataTest, GoingToTheBackgroundSavesWhatARunEarned) {
    int saves = SaveCount();
    Data().AddCoins(12);
    // Gaining focus writes nothing; only losing it saves, and the coins then reach the preferences
    // without a call to Save.
    engine->GetPlatform().NotifyFocus(true);
    EXPECT_EQ(SaveCount(), saves);
    engine->GetPlatform().NotifyFocus(false);
    EXPECT_EQ(SaveCount(), saves + 1);
    EXPECT_EQ(engine->Prefs().GetInt(keys::COINS), 12);
}

TEST_F(GameDataTest, DatesAreStoredAsBinaryValues) {
    Data().OnGetDailyReward();
    Data().Save();
    const PreferencesStore& store = engine->Prefs();
    // A time from the clock has bit 63 set (a negative number); a date from year,
    // month and day is its bare tick count.
    EXPECT_EQ(store.GetString(keys::NEXT_DAYLY_CHALLENGE_TIME).front(), '-');
    EXPECT_EQ(store.GetString(keys::NEXT_DAILY_REWARD_TIME),
              std::to_string((DotNetDateTime::Today() + std::chrono::hours(24)).Ticks()));
    // The marker is stored as the integer 1;
    // ARecordThatFailsToLoadIsCopiedBeforeTheFirstSaveOverIt shows that text or another number is
    // not accepted.
    EXPECT_EQ(store.GetInt(keys::PLAYER_PREFS), 1);
}

TEST_F(GameDataTest, UnreadableStoredDatesFallBack) {
    PreferencesStore& store = engine->Prefs();
    // Saves a whole record first, so that the two dates are the only bad entries in it.
    Data().Save();
    store.SetString(keys::NEXT_DAYLY_CHALLENGE_TIME, "soon");
    // All digits, but 20 of them: the largest int64 has 19, so the number does not fit.
    store.SetString(keys::NEXT_DAILY_REWARD_TIME, "99999999999999999999");
    GameData::ResetInstance();
    Data().Init();
    Data().Load();
    EXPECT_EQ(Data().data.nextDailyChallengeTime, DotNetDateTime::Now());
    EXPECT_EQ(Data().data.nextDailyRewardTime, DotNetDateTime::Today() + std::chrono::hours(24));
}

TEST_F(GameDataTest, TheLegacyFileIsTakenOverOnceAndNeverReadAgain) {
    PutLegacyFile(FIXTURES / "full_record.secret");
    Open(true);
    const GameInfo& d = Data().data;
    EXPECT_EQ(d.coins, 4321);
    EXPECT_EQ(d.bestScore, 187);
    EXPECT_EQ(d.gamesPlayed, 256);
    EXPECT_EQ(d.currentSpecialFigureId, 7);
    EXPECT_EQ(d.challengesPlayed, 42);
    EXPECT_EQ(d.boosterRotate, 12);
    EXPECT_EQ(d.unlockedFiguresPaid, (std::vector<int32_t>{1, 4}));
    // Its first daily slot was never picked: a fresh set is drawn.
    EXPECT_GE(d.dailyChallengesIDs[0], 0);
    // Puts the imported record into the store, where the next start finds it and has no need of
    // the legacy file.
    Data().Save();

    // From now on the preferences hold the data: a damaged file is not even opened.
    std::ofstream(dir / "stackora21.secret", std::ios::trunc) << "garbage";
    LogCapture log;
    Open(true);
    EXPECT_EQ(Data().data.coins, 4321);
    // A broken legacy file logs a line when it is read, so an empty log shows that the garbage was
    // left alone.
    EXPECT_EQ(log.Joined(), "");
}

TEST_F(GameDataTest, AnOldFileWithoutTheLaterMembersGetsTheirDefaults) {
    PutLegacyFile(FIXTURES / "early_members.secret");
    Open();
    const GameInfo& d = Data().data;
    // Members that the old file does have are taken over; those it lacks get the defaults checked
    // below.
    EXPECT_EQ(d.coins, 4321);
    EXPECT_EQ(d.upgradesPurchased, 11);
    EXPECT_EQ(d.boosterRainbow, 3);
    EXPECT_EQ(d.boosterDrop, 3);
    EXPECT_FALSE(d.paidCharacter);
    EXPECT_TRUE(d.unlockedFiguresPaid.empty());
    EXPECT_EQ(d.nextDailyRewardTime, DotNetDateTime::Today() + std::chrono::hours(24));
    EXPECT_EQ(d.nextDailyRewardTime.Kind(), DateTimeKind::Unspecified);
}

TEST_F(GameDataTest, NegativeCountsInALegacyFileKeepTheirDefaults) {
    PutLegacyFile(FIXTURES / "empty_lists.secret");  // character -5, best score the smallest int
    LogCapture log;
    Open();
    EXPECT_EQ(Data().GetCurrentCharacterID(), 0);
    EXPECT_EQ(Data().GetBestScore(), 0);
    // Each refused member is named in a line of its own and falls back alone, without giving up
    // the file.
    EXPECT_EQ(log.Count("legacy save member currentSpecialFigureId is negative (-5)"), 1) << log.Joined();
    EXPECT_EQ(log.Count("legacy save member bestScore is negative"), 1) << log.Joined();
    EXPECT_FALSE(Data().data.vibrationEnabled) << "the rest of the file applies";
}

TEST_F(GameDataTest, ABrokenLegacyFileKeepsTheNewPlayerAndSaysWhy) {
    const std::string bytes = FixtureBytes("full_record.secret");
    struct Case {
        const char* what;
        std::string content;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"truncated", bytes.substr(0, bytes.size() / 2), "data doesn't exist, load first."},
        {"not a record at all", std::string(200, '\x11'), "data doesn't exist, load first."},
        // Written by the platform's own serialiser; the first has a member "coins" of 999.
        {"another class", FixtureBytes("other_class.secret"), "Load error: the file holds a GameData+ShopInfo"},
        {"a list", FixtureBytes("list_root.secret"), "Load error: the file holds a System.Collections.Generic.List"},
    };
    for (const Case& c : cases) {
        fs::remove(dir / "stackora21.secret");
        std::ofstream(dir / "stackora21.secret", std::ios::binary) << c.content;
        LogCapture log;
        // The preferences are in memory and therefore empty at each start, which makes every case
        // turn to the legacy file again.
        Open();
        EXPECT_EQ(log.Count(c.message), 1) << c.what << "\n" << log.Joined();
        EXPECT_EQ(log.Lines().size(), 1u) << c.what << "\n" << log.Joined();
        // For the file of another class, 0 rather than 999 shows that a member with a matching
        // name is not picked up.
        EXPECT_EQ(Data().data.coins, 0) << c.what;
        // Not even the defaults a file's record starts from: the new player's record stays.
        EXPECT_EQ(Data().data.nextDailyRewardTime, DotNetDateTime::MinValue()) << c.what;
        EXPECT_TRUE(Data().loaded);
    }
    fs::remove(dir / "stackora21.secret");
    LogCapture log;
    Open();
    EXPECT_EQ(log.Count("gamedata file doesn't exist"), 1);
}

TEST_F(GameDataTest, ALegacyFileThatFailsToImportIsKeptAndTriedAgainAtTheNextStart) {
    const std::string good = FixtureBytes("full_record.secret");
    const std::string truncated = good.substr(0, good.size() - 10);
    std::ofstream(dir / "stackora21.secret", std::ios::binary) << truncated;

    Open(true);
    EXPECT_EQ(Data().GetCoins(), 0);
    // Gives the player something to lose: these 20 coins must outlive another failed import and
    // later be found in the copy.
    Data().AddCoins(20);
    Quit();
    {
        LogCapture log;
        Open(true);  // still broken: said again, and the record saved meanwhile is kept
        EXPECT_EQ(log.Count("data doesn't exist, load first."), 1) << log.Joined();
        EXPECT_EQ(Data().GetCoins(), 20);
        Quit();
    }
    // Neither the failed imports nor the saves in between may touch the file, since it may still
    // be repaired.
    EXPECT_EQ(ReadBytes(dir / "stackora21.secret"), truncated) << "the file that failed is left as it was";

    // Support puts the good file back: it is taken over, and the record played since
    // stays in a copy of the store.
    PutLegacyFile(FIXTURES / "full_record.secret");
    Open(true);
    EXPECT_EQ(Data().GetCoins(), 4321);
    EXPECT_EQ(Data().GetBestScore(), 187);
    Quit();
    auto copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    // The copy holds the record as it was before the import replaced it: 20 coins, not 4321.
    EXPECT_EQ(SqlitePreferencesStore(copies[0]).GetInt(keys::COINS), 20);

    // Imported for good now: the file is not read again.
    std::ofstream(dir / "stackora21.secret", std::ios::trunc) << "garbage";
    LogCapture log;
    Open(true);
    EXPECT_EQ(Data().GetCoins(), 4321);
    EXPECT_EQ(log.Joined(), "");
}

TEST_F(GameDataTest, ARecordThatFailsToLoadIsCopiedBeforeTheFirstSaveOverIt) {
    using Damage = std::function<void(PreferencesStore&)>;
    struct Case {
        const char* what;
        Damage damage;
    };
    const std::vector<Case> cases = {
        {"marker stored as text", [](PreferencesStore& s) { s.SetString(keys::PLAYER_PREFS, "true"); }},
        {"marker of another value", [](PreferencesStore& s) { s.SetInt(keys::PLAYER_PREFS, 2); }},
        {"marker missing", [](PreferencesStore& s) { s.DeleteKey(keys::PLAYER_PREFS); }},
        {"one damaged entry", [](PreferencesStore& s) { s.SetString(keys::BOOSTER_RAINBOW, "three"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveAPlayer();
        std::map<std::string, PreferencesStore::Value> damaged;
        {
            // The block closes the store before the game opens the same file.
            SqlitePreferencesStore store(Store());
            c.damage(store);
            ASSERT_TRUE(store.Save());
            // Read after the damage, so the copy can be compared with the damaged state entry by
            // entry.
            damaged = store.Entries();
        }

        LogCapture log;
        Open(true);
        // Quitting saves even when nothing was played, so this is already the save that would
        // overwrite the damaged record; the copy has to be made before it.
        Quit();  // the player did nothing and left
        // A second save in the same session must not make a second copy.
        Data().Save();
        auto copies = DamagedCopies();
        ASSERT_EQ(copies.size(), 1u) << log.Joined();
        EXPECT_EQ(SqlitePreferencesStore(copies[0]).Entries(), damaged);
        EXPECT_EQ(log.Count("at " + copies[0]), 1) << log.Joined();

        // The saved store is sound again: later starts keep no more copies.
        Open(true);
        Quit();
        EXPECT_EQ(DamagedCopies().size(), 1u);
    }
}

TEST_F(GameDataTest, DamagedEntriesGiveTheNewPlayersValueWithOneLineEach) {
    using Value = PreferencesStore::Value;
    using Field = std::function<int64_t(const GameInfo&)>;
    struct Case {
        const char* key;
        Value stored;
        // Reads a field as int64_t, so that counts, switches and the ticks of a date fit one
        // table.
        Field field;
        int64_t newPlayers;
    };
    const Field coins = [](const GameInfo& d) { return d.coins; };
    const Field nextChallenge = [](const GameInfo& d) { return d.nextDailyChallengeTime.Ticks(); };
    const Field nextReward = [](const GameInfo& d) { return d.nextDailyRewardTime.Ticks(); };
    // Each entry has the wrong type or a value out of range. The text "3" is refused although it
    // looks like the default 3, so there only the log line tells the difference. 5000000000 is
    // above the int32 limit of 2147483647 and must not be cut down to fit. Now() can be read in
    // advance because the clock stands still.
    const std::vector<Case> cases = {
        {keys::BOOSTER_RAINBOW, std::string("3"), [](const GameInfo& d) { return d.boosterRainbow; }, 3},
        {keys::COINS, int64_t{5000000000}, coins, 0},
        {keys::COINS, int64_t{-153}, coins, 0},
        {keys::GAMES_PLAYED, int64_t{-1}, [](const GameInfo& d) { return d.gamesPlayed; }, 0},
        {keys::BEST_SCORE, int64_t{-82}, [](const GameInfo& d) { return d.bestScore; }, 0},
        {keys::NIGHT_MODE, std::string("no"), [](const GameInfo& d) { return d.nightMode; }, true},
        {keys::NEXT_DAYLY_CHALLENGE_TIME, std::string("soon"), nextChallenge, DotNetDateTime::Now().Ticks()},
        {keys::NEXT_DAILY_REWARD_TIME, int64_t{5}, nextReward, GameInfo::TomorrowAsDate().Ticks()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SaveAPlayer();
        {
            SqlitePreferencesStore store(Store());
            // The type held in the case chooses the setter, so an entry can be stored on purpose
            // with a type the loader does not expect.
            if (auto* number = std::get_if<int64_t>(&c.stored)) store.SetInt(c.key, *number);
            else store.SetString(c.key, std::get<std::string>(c.stored));
            ASSERT_TRUE(store.Save());
        }
        LogCapture log;
        Open(true);
        EXPECT_EQ(c.field(Data().data), c.newPlayers);
        EXPECT_EQ(log.Count(std::string("saved entry ") + c.key + " is damaged"), 1) << log.Joined();
        // Exactly one line in all: a single bad entry must not make others be reported.
        EXPECT_EQ(log.Lines().size(), 1u) << log.Joined();
        // The rest of the record loads as saved.
        if (c.key != std::string(keys::BEST_SCORE)) {
            EXPECT_EQ(Data().GetBestScore(), 82);
        }
        if (c.key != std::string(keys::COINS)) {
            EXPECT_EQ(Data().GetCoins(), 153);
        }
    }
}

}  // namespace
