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
    // 1 when another copy of the program is using the data folder; else the platform's
    // when the game quit with one; else 1 when the screenshot or `beforeExit`'s work
    // (it returns false) failed.
    int Run(int argc, char** argv, const std::function<void(Engine&)>& start,
            const std::function<bool(Engine&)>& beforeExit = {});

    bool Headless() const { return headless_; }
    // An option that does its work instead of playing (e.g. printing a table): after the
    // options are read, `action` runs and its result is the exit status.
    void RunInsteadOfPlaying(std::function<int()> action) { instead_ = std::move(action); }
    // Headless runs without --frames stop after this many frames.
    static constexpr int DEFAULT_HEADLESS_FRAMES = 600;
    // Headless runs draw offscreen, so the game can save pictures (a script's screenshots).
    void WantPictures() { wantsPictures_ = true; }
    // Headless runs without --frames go on until the game quits (a script does at its
    // end) instead of stopping after DEFAULT_HEADLESS_FRAMES.
    void RunHeadlessUntilQuit() { untilQuit_ = true; }
    // Whether the run stops after a number of frames; known once the options are read.
    bool HasFrameLimit() const { return frames_ > 0; }

private:
    int RunLoop(Engine& engine);
    void Capture(Engine& engine, long long frame);

    CommandLine commandLine_{"stackora"};
    std::function<int()> instead_;
    EngineConfig config_;
    bool headless_ = false;
    int frames_ = -1;
    std::string screenshotPath_;
    int screenshotEvery_ = 0;
    std::string screenshotDir_;
    bool wantsPictures_ = false;
    bool untilQuit_ = false;
};

}  // namespace stackora
