// The real program in child processes: how it ends on signals, and two copies of it
// on one data folder.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/SqlitePreferencesStore.h"
#include "game/progression/GameDataKeys.h"

using namespace stackora;
namespace fs = std::filesystem;

namespace {

const std::string PROGRAM = STACKORA_BUILD_DIR "/stackora";
// The limit for each single wait, not for a whole test.
constexpr auto PATIENCE = std::chrono::seconds(20);

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One run of the program, headless, on a data folder; killed if a test leaves it running.
class ProgramRun {
public:
    // The arguments are built before the fork, so the child only has to point at them.
    // StartedFile() relies on output_, which is already set by the initializer list.
    ProgramRun(const fs::path& dataDir, const fs::path& output, int frames) : output_(output) {
        std::vector<std::string> args = {PROGRAM,      "--headless", "--frames", std::to_string(frames), "--data-dir",
                                         dataDir.string(), "--dump-save", StartedFile()};
        // A dump left by an earlier run with the same output path would make WaitUntilPlaying
        // return at once; the signal test reuses run.txt in each round.
        fs::remove(StartedFile());
        pid_ = fork();
        if (pid_ != 0) return;
        // As a terminal starts it: every signal at its default.
        for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
        int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Standard error goes to the file that Output() reads; standard output stays that of the
        // test.
        dup2(fd, STDERR_FILENO);
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(PROGRAM.c_str(), argv.data());
        // Reached only when execv fails. _exit leaves out the exit handlers and buffered output
        // that the child copied from the test process.
        _exit(127);
    }
    // SIGKILL cannot be caught, so the blocking waitpid after it returns soon and leaves no
    // zombie. A run already reaped is skipped, because its process id may belong to another
    // process by then.
    ~ProgramRun() {
        if (pid_ > 0 && !done_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    // True once the first frame is done (the saved record is dumped at its end).
    bool WaitUntilPlaying() {
        for (auto until = std::chrono::steady_clock::now() + PATIENCE; std::chrono::steady_clock::now() < until;) {
            if (fs::exists(StartedFile())) return true;
            // A child that ends before its first dump is reaped here, and its status is kept so
            // that a later Wait() returns it without waiting for a process that is gone.
            if (waitpid(pid_, &status_, WNOHANG) == pid_) {
                done_ = true;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    void Signal(int signal) { kill(pid_, signal); }
    // The exit status, or -signal when a signal ended it; -1000 when it did not end in time.
    int Wait() {
        for (auto until = std::chrono::steady_clock::now() + PATIENCE; !done_ && std::chrono::steady_clock::now() < until;) {
            if (waitpid(pid_, &status_, WNOHANG) == pid_) done_ = true;
            else std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!done_) return -1000;
        // A run ended by SIGKILL gives -9, which cannot be mistaken for an exit status, as those
        // are 0 to 255.
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -WTERMSIG(status_);
    }
    std::string Output() const { return ReadText(output_); }

private:
    std::string StartedFile() const { return output_.string() + ".started.json"; }

    fs::path output_;
    pid_t pid_ = -1;
    // Holds the child's result only once done_ is true.
    int status_ = 0;
    // Set when waitpid has reaped the child; from then on pid_ must not be waited for or killed by
    // the destructor.
    bool done_ = false;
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
