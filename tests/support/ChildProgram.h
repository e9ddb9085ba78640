#pragma once
// The real program in a child process, for tests of how it meets the world (random
// play, kills, hostile folders): its stderr goes to a file, and a child a test leaves
// running is killed when the object goes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace stackora::test {

inline const std::string PROGRAM = STACKORA_BUILD_DIR "/stackora";

inline std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An empty folder of this test's own under the temporary folder, named after the test
// and this process.
inline std::filesystem::path FreshTestFolder(const std::string& kind) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("stackora_" + kind + "_" + std::to_string(::getpid()) + "_" + test->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class ChildProgram {
public:
    // Runs PROGRAM with `args`; `inChild` runs in the child just before the program
    // starts (e.g. to give up rights).
    ChildProgram(const std::vector<std::string>& args, std::filesystem::path output,
                 const std::function<void()>& inChild = {})
        : output_(std::move(output)) {
        std::vector<std::string> argv = {PROGRAM};
        argv.insert(argv.end(), args.begin(), args.end());
        pid_ = fork();
        if (pid_ != 0) return;
        for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
        int fd = open(output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        dup2(fd, STDERR_FILENO);
        dup2(fd, STDOUT_FILENO);
        if (inChild) inChild();
        std::vector<char*> pointers;
        for (auto& arg : argv) pointers.push_back(arg.data());
        pointers.push_back(nullptr);
        execv(PROGRAM.c_str(), pointers.data());
        _exit(127);
    }
    ~ChildProgram() {
        if (pid_ > 0 && !done_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    pid_t Pid() const { return pid_; }
    void Signal(int signal) { kill(pid_, signal); }
    bool Running() {
        if (!done_ && waitpid(pid_, &status_, WNOHANG) == pid_) done_ = true;
        return !done_;
    }
    // The exit status, or -signal when a signal ended it; -1000 when it did not end in time.
    int Wait(std::chrono::seconds patience = std::chrono::seconds(120)) {
        for (auto until = std::chrono::steady_clock::now() + patience;
             Running() && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!done_) return -1000;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -WTERMSIG(status_);
    }
    std::string Output() const { return ReadTextFile(output_); }

private:
    std::filesystem::path output_;
    pid_t pid_ = -1;
    int status_ = 0;
    bool done_ = false;
};

}  // namespace stackora::test
