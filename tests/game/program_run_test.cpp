// The real program in child processes: how it ends on signals, and two copies of it
// on one data folder.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/prefs/SqlitePreferencesStore.h"
#include "game/progression/GameDataKeys.h"
#include "support/ChildProgram.h"

using namespace stackora;
namespace fs = std::filesystem;

namespace {

// The limit for each single wait, not for a whole test.
constexpr auto PATIENCE = std::chrono::seconds(20);

// One run of the program, headless, on a data folder; killed if a test leaves it running.
class ProgramRun {
public:
    ProgramRun(const fs::path& dataDir, const fs::path& output, int frames)
        : started_(Cleared(output.string() + ".started.json")),
          child_({"--headless", "--frames", std::to_string(frames), "--data-dir", dataDir.string(), "--dump-save",
                  started_.string()},
                 output) {}
    // True once the first frame is done (the saved record is dumped at its end).
    bool WaitUntilPlaying() {
        for (auto until = std::chrono::steady_clock::now() + PATIENCE; std::chrono::steady_clock::now() < until;) {
            if (fs::exists(started_)) return true;
            if (!child_.Running()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    void Signal(int signal) { child_.Signal(signal); }
    // The exit status, or -signal when a signal ended it; -1000 when it did not end in time.
    int Wait() { return child_.Wait(PATIENCE); }
    std::string Output() const { return child_.Output(); }

private:
    static fs::path Cleared(const fs::path& path) {
        fs::remove(path);
        return path;
    }

    fs::path started_;
    test::ChildProgram child_;
};

constexpr int FOREVER = 1'000'000'000;  // frames: far longer than any test waits

class ProgramRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep apart the folders of tests that run at the same time.
        dir = fs::temp_directory_path() / ("stackora_program_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path Data() const { return dir / "data"; }
    // The store is opened only when the file exists; the entry must then hold 1.
    bool Saved() const {
        return fs::exists(Data() / "preferences.sqlite") &&
               SqlitePreferencesStore((Data() / "preferences.sqlite").string()).GetInt(game_data_keys::PLAYER_PREFS) == 1;
    }

    fs::path dir;
};

TEST_F(ProgramRunTest, EveryTerminationSignalEndsInAnOrderlyQuitThatSaves) {
    for (int signal : {SIGHUP, SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        // Without this the save of the previous signal's round would satisfy Saved(). The folder
        // is not made again, so the program starts without it.
        fs::remove_all(Data());
        ProgramRun run(Data(), dir / "run.txt", FOREVER);
        ASSERT_TRUE(run.WaitUntilPlaying()) << run.Output();
        run.Signal(signal);
        EXPECT_EQ(run.Wait(), 0) << run.Output();
        EXPECT_TRUE(Saved()) << run.Output();
        EXPECT_NE(run.Output().find("quitting on signal " + std::to_string(signal)), std::string::npos)
            << run.Output();
    }
}

TEST_F(ProgramRunTest, ASecondCopyOnTheSameDataFolderSaysSoAndStops) {
    ProgramRun first(Data(), dir / "first.txt", FOREVER);
    // The first copy must be in its frames before the second starts, or it would be open which of
    // them finds the folder taken.
    ASSERT_TRUE(first.WaitUntilPlaying()) << first.Output();

    ProgramRun second(Data(), dir / "second.txt", 2);
    EXPECT_EQ(second.Wait(), 1);
    const std::string said = second.Output();
    // The whole output is compared, so the refusal must be the only thing written to standard
    // error.
    EXPECT_EQ(said, "stackora: another copy of the game is using " + Data().string() + "; close it first\n");

    // The refused copy must not have disturbed the first, which still quits in order and saves.
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0) << first.Output();
    EXPECT_TRUE(Saved());
}

TEST_F(ProgramRunTest, ACopyThatWasKilledDoesNotBlockTheNextStart) {
    {
        ProgramRun killed(Data(), dir / "killed.txt", FOREVER);
        ASSERT_TRUE(killed.WaitUntilPlaying()) << killed.Output();
        killed.Signal(SIGKILL);
        // A killed process gets no chance to clean up, so whatever marks the folder as in use has
        // to lapse without its help.
        EXPECT_EQ(killed.Wait(), -SIGKILL);
    }
    ProgramRun next(Data(), dir / "next.txt", 2);
    EXPECT_EQ(next.Wait(), 0) << next.Output();
    EXPECT_TRUE(Saved());
}

}  // namespace
