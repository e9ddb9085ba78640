#pragma once
// The program around the engine: the options every build understands, the window
// or headless main loop, screenshots, and an orderly exit.

#include <functional>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/app/EngineConfig.h"

namespace stackora {

class Engine;

class App {
public:
    App();

    // The game adds its own options here before Run.
    CommandLine& Options() { return commandLine_; }

    // Parses the options, builds the engine, calls `start` once, runs frames until
    // the player quits (or --frames are done, or a termination signal comes), tells
    // the quit listeners, calls `beforeExit`, and returns the process exit status:
    // 1 when another copy of the program is using the data folder.
    int Run(int argc, char** argv, const std::function<void(Engine&)>& start,
            const std::function<void(Engine&)>& beforeExit = {});

    bool Headless() const { return headless_; }
    // An option that does its work instead of playing (e.g. printing a table): after the
    // options are read, `action` runs and its result is the exit status.
    void RunInsteadOfPlaying(std::function<int()> action) { instead_ = std::move(action); }
    // Headless runs without --frames stop after this many frames.
    static constexpr int DEFAULT_HEADLESS_FRAMES = 600;
    // The language codes --lang accepts.
    static const std::vector<std::string>& LanguageCodes();
    // The codes joined by `separator`, for help and error lines.
    static std::string JoinedLanguageCodes(const std::string& separator);

private:
    int RunLoop(Engine& engine);
    void Capture(Engine& engine, int frame);

    CommandLine commandLine_{"stackora"};
    std::function<int()> instead_;
    EngineConfig config_;
    bool headless_ = false;
    int frames_ = -1;
    std::string screenshotPath_;
    int screenshotEvery_ = 0;
    std::string screenshotDir_;
};

}  // namespace stackora
