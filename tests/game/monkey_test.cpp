// Random play (--monkey) in the real program: a few seeds whose sessions between them
// reach every kind of screen, each ending in an orderly exit, and a seed that plays
// the same session again when repeated.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>

#include "engine/prefs/SqlitePreferencesStore.h"
#include "game/progression/DotNetDateTime.h"
#include "game/progression/GameDataKeys.h"
#include "game/progression/PreferenceCodec.h"
#include "support/ChildProgram.h"

using namespace stackora;
using namespace stackora::test;
namespace fs = std::filesystem;

namespace {

constexpr int FRAMES = 30000;  // about eight minutes of play; well under a second headless

class MonkeyTest : public ::testing::Test {
protected:
    void SetUp() override { dir = FreshTestFolder("monkey"); }
    void TearDown() override { fs::remove_all(dir); }

    // A player past the first launch with coins to spend: every shop, upgrade and
    // character can be bought. With `rewardDue`, yesterday was a visit and today's
    // daily reward waits.
    fs::path PlayedFolder(const std::string& name, bool rewardDue = false) {
        fs::path data = dir / name;
        // The program itself runs for two frames on the data folder before the entries below are
        // written. Wait() gives its exit code, so the child has ended before the database is
        // opened here and the two processes do not write to it together.
        ChildProgram setup({"--headless", "--frames", "2", "--data-dir", data.string()}, dir / (name + ".setup.txt"));
        EXPECT_EQ(setup.Wait(), 0) << setup.Output();
        SqlitePreferencesStore store((data / "preferences.sqlite").string());
        store.SetInt(game_data_keys::COINS, 5000);
        store.SetInt(game_data_keys::GAMES_PLAYED, 12);
        store.SetInt(game_data_keys::NEED_SHOW_TUTORIAL, 0);
        if (rewardDue) {
            PreferenceEntries entries(store);
            DotNetDateTime today = DotNetDateTime::Today();
            // The next reward falls on today's date without a time of day, so it is due from
            // midnight on. On 24 December 2026 that means a reward due that day and a visit on the
            // 23rd.
            entries.SetDate(game_data_keys::NEXT_DAILY_REWARD_TIME,
                            DotNetDateTime::FromDate(today.Year(), today.Month(), today.Day()).value());
            entries.SetDateArray(game_data_keys::VISIT_DATES, {DotNetDateTime::Now() - std::chrono::hours(24)});
            entries.SetInt(game_data_keys::DAILY_REWARDS, 2);
            entries.SetInt(game_data_keys::VISIT_DAYS_IN_A_ROW, 2);
        }
        EXPECT_TRUE(store.Save());
        return data;
    }

    // Hands back the child without waiting for it, so a caller can have several sessions under way
    // and collect each with Wait(). `name` also names the output file, so it must differ between
    // the sessions of a test.
    std::unique_ptr<ChildProgram> Monkey(uint64_t seed, const fs::path& data, const std::string& name) {
        return std::make_unique<ChildProgram>(std::vector<std::string>{"--headless", "--monkey", std::to_string(seed),
                                                                       "--frames", std::to_string(FRAMES), "--data-dir",
                                                                       data.string()},
                                              dir / (name + ".txt"));
    }

    fs::path dir;
};

std::set<std::string> ScreensReached(const std::string& output) {
    std::set<std::string> screens;
    // A line such as "monkey: frame 120: reached PlayState" yields PlayState through the one
    // capture group. The set drops repeats, so the result tells which screens came up but not when
    // or how often.
    static const std::regex reached("monkey: frame [0-9]+: reached ([A-Za-z]+)");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), reached); it != std::sregex_iterator(); ++it)
        screens.insert((*it)[1]);
    return screens;
}

TEST_F(MonkeyTest, AFewSeedsReachEveryScreenAndEachSessionEndsInAnOrderlyExit) {
    enum Folder { FIRST_LAUNCH, PLAYED, REWARD_DUE };
    struct Session {
        uint64_t seed;
        Folder folder;
    };
    const std::vector<Session> sessions = {{1, FIRST_LAUNCH}, {3, PLAYED}, {5, REWARD_DUE}, {7, PLAYED}};
    std::vector<std::unique_ptr<ChildProgram>> running;
    for (const Session& s : sessions) {
        std::string name = "seed" + std::to_string(s.seed);
        // A first launch gets a path that no setup run has touched; the other sessions start from
        // a folder prepared for them alone.
        fs::path data = s.folder == FIRST_LAUNCH ? dir / (name + "-data") : PlayedFolder(name + "-data", s.folder == REWARD_DUE);
        running.push_back(Monkey(s.seed, data, name));
    }
    std::set<std::string> reached;
    for (size_t i = 0; i < sessions.size(); ++i) {
        SCOPED_TRACE("seed " + std::to_string(sessions[i].seed));
        ASSERT_EQ(running[i]->Wait(), 0) << running[i]->Output();
        const std::string output = running[i]->Output();
        // An exit code of 0 alone would not show that the session lasted: the summary line must
        // name all 30000 frames.
        EXPECT_NE(output.find("monkey: " + std::to_string(FRAMES) + " frames, "), std::string::npos) << output;
        std::set<std::string> screens = ScreensReached(output);
        reached.insert(screens.begin(), screens.end());
    }
    // Checked against the screens of the four sessions together, so no single seed has to reach
    // them all.
    for (const char* screen :
         {"MainMenuState", "TutorialAnimationState", "PlayState", "ContinueForAdsState", "LoseState", "BoostersState",
          "OptionsState", "QuitState", "LeaderboardState", "SelectChallengeState", "ChallengeDescriptionState",
          "CoinsShopState", "BoostersShopState", "SelectCharacterState", "CharacterDescriptionState",
          "CharacterUnlockedState", "ForcedBuyFirstUpgradeState", "TapToContinueState", "DailyRewardState"})
        EXPECT_TRUE(reached.count(screen)) << screen << " was never reached";
}

TEST_F(MonkeyTest, ASeedPlaysTheSameSessionAgain) {
    // Each run has a data folder of its own, so what the first saves cannot change the course of
    // the second.
    auto first = Monkey(3, PlayedFolder("first-data"), "first");
    auto second = Monkey(3, PlayedFolder("second-data"), "second");
    ASSERT_EQ(first->Wait(), 0) << first->Output();
    ASSERT_EQ(second->Wait(), 0) << second->Output();
    // Keeps the whole matched text, frame number included, in order, so two sessions agree only if
    // they reach the same screens at the same frames.
    auto lines = [](const std::string& output) {
        std::string out;
        static const std::regex reached("monkey: frame [0-9]+: reached [A-Za-z]+");
        for (auto it = std::sregex_iterator(output.begin(), output.end(), reached); it != std::sregex_iterator(); ++it)
            out += it->str() + "\n";
        return out;
    };
    EXPECT_EQ(lines(first->Output()), lines(second->Output()));
    // Two logs without a single matching line would also compare equal; more than five different
    // screens rule that out.
    EXPECT_GT(ScreensReached(first->Output()).size(), 5u);
}

}  // namespace
