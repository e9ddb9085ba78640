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
    // the player quits (or --frames are done), calls `beforeExit`, and returns the
    // process exit status.
    int Run(int argc, char** argv, const std::function<void(Engine&)>& start,
            const std::function<void(Engine&)>& beforeExit = {});

    bool Headless() const { return headless_; }
    // Headless runs without --frames stop after this many frames.
    static constexpr int DEFAULT_HEADLESS_FRAMES = 600;
    // The language codes --lang accepts.
    static const std::vector<std::string>& LanguageCodes();

private:
    int RunLoop(Engine& engine);
    void Capture(Engine& engine, int frame);

    CommandLine commandLine_{"stackora"};
    EngineConfig config_;
    bool headless_ = false;
    int frames_ = -1;
    std::string screenshotPath_;
    int screenshotEvery_ = 0;
    std::string screenshotDir_;
};

}  // namespace stackora
