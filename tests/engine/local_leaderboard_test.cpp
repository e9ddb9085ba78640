// The desktop's leaderboard in a real SQLite file: the best ten in order with the
// time each score was posted, kept across runs; a damaged file kept aside.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/MainThreadQueue.h"
#include "engine/core/Clock.h"
#include "engine/core/IsoTime.h"
#include "engine/core/Log.h"
#include "engine/services/LocalLeaderboard.h"
#include "prefs_test_support.h"

using namespace stackora;
using stackora::prefs_test::RawDatabase;
using stackora::prefs_test::TempDir;

namespace {

// These tests run LocalLeaderboard against a file in a temporary folder and read results back
// through its own calls and the captured log. The fixture fixes the clock, so every posted score
// gets a known date, and it supplies the queue on which the board leaves its answers. Scores go in
// through ReportScore and come out of BestScores as short text that can be compared whole. Other
// tests open a board on a damaged file or on a folder, then check that it still takes scores.
constexpr const char* BOARD = "best_score";

// "score@date" for each entry, best first.
std::vector<std::string> Describe(const std::vector<LeaderboardEntry>& entries) {
    std::vector<std::string> out;
    // The first ten characters are the date, so the time of day never enters a comparison: a score
    // of 61 posted on 15 October reads "61@2024-10-15".
    for (const auto& e : entries) out.push_back(std::to_string(e.score) + "@" + IsoUtcText(e.postedAt).substr(0, 10));
    return out;
}

class LocalLeaderboardTest : public ::testing::Test {
protected:
    LocalLeaderboardTest() { Clock::SetFixed(Clock::TimePoint(std::chrono::hours(24 * 20000))); }  // 2024-10-04
    // The fixed time is static state, so it would outlast the fixture and reach later tests in the
    // same process if it weren't cleared here.
    ~LocalLeaderboardTest() override { Clock::SetFixed(std::nullopt); }

    TempDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in declaration
    // order.
    std::string path = dir.File("leaderboard.sqlite");
    MainThreadQueue queue;
};

TEST_F(LocalLeaderboardTest, TheBestTenComeBestFirstWithTheirDatesAndSurviveARestart) {
    {
        // The inner scope destroys this board before the second one opens the same path, so what
        // is read later can only have come from the file.
        LocalLeaderboard board(path, queue);
        ASSERT_TRUE(board.IsPersistent());
        // One game a day; 30 comes twice, and the earlier one ranks first.
        for (int score : {5, 30, 12, 0, 44, 30, 7, 19, 3, 25, 8, 61}) {
            // False doesn't mean the score was lost: the same scores are read back below. Twelve
            // go in on twelve days, so a list of ten has to drop the two lowest, 3 and 0.
            EXPECT_FALSE(board.ReportScore(BOARD, score));
            Clock::Advance(std::chrono::hours(24));
        }
        EXPECT_FALSE(board.ReportScore("another_board", 999));
    }
    LocalLeaderboard reopened(path, queue);
    EXPECT_EQ(Describe(reopened.BestScores(BOARD, LocalLeaderboard::VIEW_SIZE)),
              (std::vector<std::string>{"61@2024-10-15", "44@2024-10-08", "30@2024-10-05", "30@2024-10-09",
                                        "25@2024-10-13", "19@2024-10-11", "12@2024-10-06", "8@2024-10-14",
                                        "7@2024-10-10", "5@2024-10-04"}));
    // Each board keeps its own list: 999 would lead the first one if they were mixed. It was
    // posted after twelve one-day advances, hence 16 October.
    EXPECT_EQ(Describe(reopened.BestScores("another_board", 10)), std::vector<std::string>{"999@2024-10-16"});
}

TEST_F(LocalLeaderboardTest, ADamagedFileIsKeptAsideAndAFreshBoardStarts) {
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    // Each entry damages the file in its own way: bytes that aren't a database, a valid database
    // with another version number, and a valid one with a foreign table.
    std::vector<Case> cases = {
        {"garbage", [&] { std::ofstream(path, std::ios::binary) << std::string(4096, '\x5a'); }},
        {"newer layout", [&] { RawDatabase(path).Exec("PRAGMA user_version = 9"); }},
        {"other table", [&] { RawDatabase(path).Exec("CREATE TABLE scores (who TEXT)"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the files the case before left, including the one set aside, so the count of kept
        // files below starts from zero.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        c.damage();
        // Must exist before the board, since the damage is reported while the board is being
        // constructed.
        LogCapture log;
        LocalLeaderboard board(path, queue);
        EXPECT_TRUE(board.IsPersistent());
        EXPECT_EQ(log.Count("leaderboard file " + path + " is damaged"), 1) << log.Joined();
        EXPECT_FALSE(board.ReportScore(BOARD, 9));
        EXPECT_EQ(board.BestScores(BOARD, 10).size(), 1u);
        int kept = 0;
        // rfind with position 0 can only match at the start, so this is a prefix test; the bool
        // adds 1 for each match.
        for (const std::string& name : dir.Names()) kept += name.rfind("leaderboard.sqlite.corrupt-", 0) == 0;
        EXPECT_EQ(kept, 1);
    }
}

TEST_F(LocalLeaderboardTest, AFileThatCantBeOpenedLeavesTheBoardInMemoryForTheRun) {
    std::filesystem::create_directories(path);  // a folder where the file should be
    LogCapture log;
    LocalLeaderboard board(path, queue);
    EXPECT_FALSE(board.IsPersistent());
    EXPECT_TRUE(log.Contains("scores are kept for this run only")) << log.Joined();
    EXPECT_FALSE(board.ReportScore(BOARD, 4));
    EXPECT_EQ(Describe(board.BestScores(BOARD, 10)), std::vector<std::string>{"4@2024-10-04"});
    // The folder stays where it was; unlike a damaged file, it isn't moved aside.
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(LocalLeaderboardTest, SignInAndTheViewAnswerOnALaterFrame) {
    LocalLeaderboard board(path, queue);
    std::vector<std::string> heard;
    EXPECT_FALSE(board.Authenticate([&](bool ok) { heard.push_back(ok ? "signed in" : "not signed in"); }));
    board.SetViewOpener([&] { heard.push_back("view"); });
    EXPECT_FALSE(board.ShowLeaderboard());
    // Both requests have been made, yet nothing was heard: the callbacks wait in the queue until
    // RunPending, which then runs them in the order of the calls.
    EXPECT_TRUE(heard.empty());
    queue.RunPending();
    EXPECT_EQ(heard, (std::vector<std::string>{"signed in", "view"}));

    // Without a leaderboard screen the best scores go to the log.
    board.SetViewOpener(nullptr);
    board.ReportScore(BOARD, 17);
    LogCapture log;
    // The log line is checked right after this call with no RunPending between, so it has to be
    // written inside the call.
    board.ShowLeaderboard();
    EXPECT_TRUE(log.Contains("leaderboard best_score, best scores: 1. 17 (2024-10-04)")) << log.Joined();
}

}  // namespace
