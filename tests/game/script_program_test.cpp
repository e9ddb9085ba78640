// The program with --script, run as a child process: the exit statuses of a bad script
// and of a failed check, a headless run with a seed that repeats exactly, and what a
// short session leaves in the analytics file and on the leaderboard.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/MainThreadQueue.h"
#include "engine/services/LocalLeaderboard.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ScriptProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(STACKORA_BUILD_DIR) /
              ("script_program_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    // Runs the program headless in `cwd` with a fresh data folder; returns the exit status.
    int Run(const std::string& arguments, const fs::path& cwd, const std::string& data = "data") {
        fs::create_directories(cwd);
        std::string command = "cd '" + cwd.string() + "' && '" + STACKORA_BUILD_DIR + "/stackora' --headless" +
                              " --data-dir '" + (dir / data).string() + "' " + arguments + " > '" +
                              (dir / "out.txt").string() + "' 2> '" + (dir / "errors.txt").string() + "'";
        int raw = std::system(command.c_str());
        errors = ReadText(dir / "errors.txt");
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    fs::path dir;
    std::string errors;
};

TEST_F(ScriptProgramTest, AnUnknownCommandStopsBeforeTheGameWithStatus2AndTheLine) {
    fs::path script = Write("bad.txt", "wait 1\n\n# then\njump 3\n");
    EXPECT_EQ(Run("--script '" + script.string() + "' --dump-state state.json", dir), 2);
    EXPECT_EQ(errors, "stackora: " + script.string() +
                          ":4: unknown command \"jump\" (known: wait, tap, drag, press, key, screenshot, dump, "
                          "expect-state, push, quit)\n");
    EXPECT_FALSE(fs::exists(dir / "state.json")) << "the game never started";
}

TEST_F(ScriptProgramTest, APressOfANameThatNeverAppearsEndsWithStatus3NamingWhatIsThere) {
    fs::path script = Write("press.txt", "wait 5\npress play_button\nquit\n");
    EXPECT_EQ(Run("--script '" + script.string() + "' --dump-state state.json", dir), 3);
    EXPECT_NE(errors.find(script.string() + ":2: press play_button: no GUI object named play_button on the top state "
                                            "after 10 s; the top state is MainMenuState, showing no GUI objects\n"),
              std::string::npos)
        << errors;
    // The state at exit is still written.
    nlohmann::json state = nlohmann::json::parse(ReadText(dir / "state.json"));
    EXPECT_EQ(state["states"], nlohmann::json::array({"PlayState", "MainMenuState"}));
}

// The example script of the README, twice with the same seed: the same dump, byte for
// byte, and a picture of that frame although nothing else asked for pictures.
TEST_F(ScriptProgramTest, TheSameScriptAndSeedRepeatExactly) {
    std::string script = std::string(STACKORA_SOURCE_DIR) + "/tests/scripts/two_drops.txt";
    std::string dumps[2];
    for (int run = 0; run < 2; ++run) {
        fs::path cwd = dir / ("run" + std::to_string(run));
        ASSERT_EQ(Run("--seed 11 --script '" + script + "'", cwd, "data" + std::to_string(run)), 0) << errors;
        dumps[run] = ReadText(cwd / "two_drops.json");
        EXPECT_GT(fs::file_size(cwd / "two_drops.png"), 1000u);
    }
    EXPECT_EQ(dumps[0], dumps[1]);
    nlohmann::json dump = nlohmann::json::parse(dumps[0]);
    ASSERT_EQ(dump["landed"].size(), 2u) << dumps[0];
    EXPECT_GT(dump["landed"][1]["y"].get<double>(), dump["landed"][0]["y"].get<double>()) << "one on the other";
}

// A tap on the menu starts a run; three shapes on the tower, a fourth dragged off the
// edge into the water: the run ends and is recorded. Without videos (--ads none) no
// second chance is offered. The first launch's tutorial takes touches 3 s after the
// run starts; the first drag ends it.
TEST_F(ScriptProgramTest, AShortSessionLeavesItsEventsAndItsScore) {
    fs::path script = Write("session.txt",
                            "tap 270 480\nwait 230\n"
                            "drag 270 480 270 480 8\nwait 90\n"
                            "drag 270 480 270 480 8\nwait 90\n"
                            "drag 270 480 270 480 8\nwait 90\n"
                            "drag 270 480 530 480 8\nwait 400\n"
                            "dump session.json\nquit\n");
    ASSERT_EQ(Run("--seed 3 --ads none --verbose --script '" + script.string() + "'", dir), 0) << errors;
    EXPECT_NE(errors.find("rewarded video: no video to load"), std::string::npos) << errors;
    nlohmann::json state = nlohmann::json::parse(ReadText(dir / "session.json"));
    int score = state["bestScore"];
    ASSERT_GT(score, 0);
    ASSERT_EQ(state["gamesPlayed"], 1);

    std::vector<nlohmann::json> lines;
    std::ifstream analytics(dir / "data" / "analytics.jsonl");
    for (std::string line; std::getline(analytics, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["kind"], "design");
    EXPECT_EQ(lines[0]["name"], "run endless game");
    EXPECT_EQ(lines[1]["kind"], "progression");
    EXPECT_EQ(lines[1]["name"], "game_in_endless_mode");
    EXPECT_EQ(lines[1]["status"], "start");
    EXPECT_EQ(lines[2]["kind"], "design");
    EXPECT_EQ(lines[2]["name"], "end game");
    EXPECT_EQ(lines[2]["value"], double(score));
    EXPECT_EQ(lines[3]["kind"], "progression");
    EXPECT_EQ(lines[3]["name"], "game_in_endless_mode");
    EXPECT_EQ(lines[3]["status"], "complete");
    EXPECT_EQ(lines[3]["score"], score);
    for (const auto& line : lines) EXPECT_EQ(line["time"].get<std::string>().size(), 24u) << line;  // ISO, UTC, ms

    stackora::MainThreadQueue queue;
    stackora::LocalLeaderboard board((dir / "data" / "leaderboard.sqlite").string(), queue);
    std::vector<stackora::LeaderboardEntry> best = board.BestScores("best_score", 10);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0].score, score);
}

TEST_F(ScriptProgramTest, TheAdsOptionTakesNoneOrFail) {
    EXPECT_EQ(Run("--frames 2 --ads fail", dir), 0) << errors;
    EXPECT_EQ(Run("--frames 2 --ads maybe", dir), 2);
    EXPECT_EQ(errors, "stackora: bad value for --ads: 'maybe' (expected none or fail)\n");
}

}  // namespace
