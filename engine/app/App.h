#pragma once
// The program around the engine: the options every build understands, the window
// or headless frames, screenshots, and an orderly exit. The frames are driven from
// outside (see MainLoop.h), so a browser's animation callback can run them too.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/app/EngineConfig.h"
#include "engine/app/FrameTiming.h"

namespace stackora {

class Engine;
class DataDirectoryLock;
namespace program_end {
class NotifyQuitOnExit;
}

class App {
public:
    App();
    ~App();

    // The game adds its own options here before Run.
    CommandLine& Options() { return commandLine_; }

    // Parses the options, catches the termination signals, takes the data folder's lock,
    // builds the engine and calls `start` once. False when there is nothing to play
    // (--help, a bad option, an option that works instead of playing, another copy of the
    // program using the data folder, no window): Finish() then gives the exit status.
    // `beforeExit` is kept for Finish.
    bool Start(int argc, char** argv, const std::function<void(Engine&)>& start,
               std::function<bool(Engine&)> beforeExit = {});
    // One frame; false once the player quit, the --frames are done or a termination
    // signal came.
    bool Step();
    // Saves the last screenshot, tells the quit listeners, calls `beforeExit`, ends the
    // engine, lets the data folder go and returns the process exit status: the
    // platform's when the game quit with one, else 1 when the screenshot or
    // `beforeExit`'s work (it returns false) failed.
    int Finish();
    // Start, every frame, Finish, in a loop of its own (tests and tools).
    int Run(int argc, char** argv, const std::function<void(Engine&)>& start,
            std::function<bool(Engine&)> beforeExit = {});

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
    void Capture(long long frame);
    bool SaveLastScreenshot();
    void RecordTiming(int textsBefore);

    CommandLine commandLine_{"stackora"};
    std::function<int()> instead_;
    EngineConfig config_;
    bool headless_ = false;
    // Frames of 1/60 s in a window or page too, not the time that really passed.
    bool fixedFrames_ = false;
    int frames_ = -1;
    std::string screenshotPath_;
    int screenshotEvery_ = 0;
    std::string screenshotDir_;
    bool wantsPictures_ = false;
    bool untilQuit_ = false;

    // Set by Start; they live until Finish, the lock longest.
    std::unique_ptr<DataDirectoryLock> dataLock_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<program_end::NotifyQuitOnExit> quitOnExit_;
    std::function<bool(Engine&)> beforeExit_;
    int startStatus_ = 0;  // the exit status when Start found nothing to play or failed
    long long frame_ = 0;  // wide enough not to wrap at the last of --frames 2147483647
    uint64_t lastCounter_ = 0;
    // --timing: slow frames and their causes are logged.
    std::unique_ptr<FrameTiming> timing_;
    uint64_t lastFrameEnd_ = 0;
    bool drewLastFrame_ = false;
};

}  // namespace stackora
