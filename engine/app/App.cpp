/*
 * Turns the command line into an engine configuration and carries the program from start-up to its
 * exit status. The constructor registers options whose handlers write into fields; Run parses the
 * arguments, then reads those fields to pick the video and audio modes, lock the data folder and
 * build the engine. RunLoop then advances the engine frame by frame, saving pictures on the way,
 * until a frame limit, a quit request or a signal ends it. Options have to be registered before
 * Run, since parsing is its first step.
 */
#include "engine/app/App.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/LocaleId.h"
#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ProgramEnd.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace stackora {

namespace {
constexpr float MAX_FRAME_TIME = 0.1f;  // a stalled frame must not become a huge physics catch-up
}

// The handlers capture `this` and run later, inside Parse, so the App must stay at the same
// address until Run has read the options. A handler that returns false makes Parse stop with an
// error line.
App::App() {
    auto& cl = commandLine_;
    cl.Add("size", {"WxH"}, "window or screenshot size in pixels (default 540x960)", [this](auto& v) {
        auto size = CommandLine::ParseSize(v[0]);
        if (!size) return false;
        config_.width = size->first;
        config_.height = size->second;
        return true;
    });
    cl.Add("fullscreen", {}, "start in full screen (F11 toggles)", [this](auto&) {
        config_.fullscreen = true;
        return true;
    });
    cl.Add("data-dir", {"DIR"}, "folder for saved data (default: the user's data folder)", [this](auto& v) {
        if (v[0].empty()) return false;
        config_.dataDir = v[0];
        return true;
    });
    cl.Add("lang", {"LOCALE"}, "the device's locale to play in, e.g. pt_BR, ko, en-US, zh-Hant-HK (default: the device's)",
           [this](auto& v) {
               // Parsing here is only a check: the text is kept as it was typed.
               if (!LocaleId::Parse(v[0])) return false;
               config_.languageOverride = v[0];
               return true;
           },
           std::string(LocaleId::ACCEPTED_FORMS));
    cl.Add("seed", {"N"}, "seed of the random numbers (a headless run with a seed repeats exactly)",
           [this](auto& v) {
               // The lower bound of 0 keeps the cast to an unsigned seed from turning a negative
               // number into a huge one.
               auto n = CommandLine::ParseInteger(v[0], 0, std::numeric_limits<long long>::max());
               if (!n) return false;
               config_.seed = static_cast<uint64_t>(*n);
               return true;
           },
           "N from 0 to " + std::to_string(std::numeric_limits<long long>::max()));
    cl.Add("headless", {}, "run without a window, with fixed 1/60 s frames", [this](auto&) {
        headless_ = true;
        return true;
    });
    cl.Add("frames", {"N"}, "stop after N frames (headless default 600, or the end of a --script)",
           [this](auto& v) {
               auto n = CommandLine::ParseInteger(v[0], 1, std::numeric_limits<int>::max());
               if (!n) return false;
               frames_ = static_cast<int>(*n);
               return true;
           },
           "N from 1 to " + std::to_string(std::numeric_limits<int>::max()));
    cl.Add("screenshot", {"FILE.png"}, "save the last frame as a PNG picture", [this](auto& v) {
        if (v[0].empty()) return false;
        screenshotPath_ = v[0];
        return true;
    });
    cl.Add("screenshot-every", {"N", "DIR"}, "save every Nth frame as DIR/frame_NNNNNN.png",
           [this](auto& v) {
               auto n = CommandLine::ParseInteger(v[0], 1, std::numeric_limits<int>::max());
               // Both values are checked before either field is set, so a refused option leaves no
               // half-made setting.
               if (!n || v[1].empty()) return false;
               screenshotEvery_ = static_cast<int>(*n);
               screenshotDir_ = v[1];
               return true;
           },
           "N from 1 to " + std::to_string(std::numeric_limits<int>::max()) + " and DIR");
    cl.Add("ads", {"none|fail"}, "rewarded videos never load (none) or fail to show (fail)",
           [this](auto& v) {
               if (v[0] == "none") config_.rewardedVideo = RewardedVideoMode::NeverLoads;
               else if (v[0] == "fail") config_.rewardedVideo = RewardedVideoMode::ShowFails;
               else return false;
               return true;
           },
           "none or fail");
    cl.Add("store", {"none|fail"}, "the store never starts (none) or declines every payment (fail)",
           [this](auto& v) {
               if (v[0] == "none") config_.store = StoreMode::NeverInitializes;
               else if (v[0] == "fail") config_.store = StoreMode::PurchasesFail;
               else return false;
               return true;
           },
           "none or fail");
    // Takes effect during parsing, not in Run, so debug lines from start-up are logged too.
    cl.Add("verbose", {}, "log debug lines too", [](auto&) {
        Log::SetMinLevel(LogLevel::Debug);
        return true;
    });
}

int App::Run(int argc, char** argv, const std::function<void(Engine&)>& start,
             const std::function<bool(Engine&)>& beforeExit) {
    std::string out, error;
    switch (commandLine_.Parse(argc, argv, out, error)) {
        case CommandLine::Result::ExitOk:
            std::fputs(out.c_str(), stdout);
            return 0;
        case CommandLine::Result::ExitError:
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        case CommandLine::Result::Run: break;
    }
    // Comes before the data folder is resolved and locked, so such an action also works while the
    // game is running on that folder.
    if (instead_) return instead_();

    // First of all, so that a signal during start-up still ends in an orderly quit.
    program_end::CatchQuitSignals();
    config_.dataDir = Platform::ResolveDataDirectory(config_.dataDir);
    // Declared before the engine, so it is destroyed after it: the lock outlasts whatever the
    // engine still writes while shutting down.
    DataDirectoryLock dataLock(config_.dataDir);
    if (dataLock.GetState() == DataDirectoryLock::State::InUse) {
        std::fprintf(stderr, "stackora: another copy of the game is using %s; close it first\n",
                     config_.dataDir.c_str());
        return 1;
    }
    if (dataLock.GetState() == DataDirectoryLock::State::Unavailable)
        Log::Warning(dataLock.Problem() + "; another copy of the game on " + config_.dataDir +
                     " could save over this one's progress");

    bool wantsPictures = wantsPictures_ || !screenshotPath_.empty() || screenshotEvery_ > 0;
    // A headless run pays for offscreen drawing only when some picture is wanted; otherwise it
    // gets the null video mode.
    config_.video = headless_ ? (wantsPictures ? VideoMode::Offscreen : VideoMode::Null) : VideoMode::Window;
    config_.audio = headless_ ? AudioMode::Null : AudioMode::Mixer;
    config_.persistentPreferences = true;
    // A negative frames_ means no limit. It stays so for a windowed run, and for a headless one
    // that is to go on until the game quits.
    if (headless_ && frames_ < 0 && !untilQuit_) frames_ = DEFAULT_HEADLESS_FRAMES;
    // Made before the engine, so a bad folder ends the run at once instead of after the first N
    // frames. A folder that already exists is no error.
    if (screenshotEvery_ > 0) {
        std::error_code ec;
        std::filesystem::create_directories(screenshotDir_, ec);
        if (ec) {
            std::fprintf(stderr, "stackora: can't create %s: %s\n", screenshotDir_.c_str(), ec.message().c_str());
            return 2;
        }
    }

    Engine engine(config_);
    if (!headless_ && !engine.GetRenderer().HasWindow()) {
        std::fprintf(stderr, "stackora: no window could be opened; try --headless\n");
        return 1;
    }
    program_end::NotifyQuitOnExit quitOnExit(engine.GetPlatform());
    start(engine);
    int status = RunLoop(engine);
    if (status == 0) status = engine.GetPlatform().ExitStatus();
    engine.GetPlatform().NotifyQuit();
    // beforeExit runs even when the status is already nonzero; its failure changes only a status
    // of 0, so an earlier error code is kept.
    bool exitWorkDone = !beforeExit || beforeExit(engine);
    if (!exitWorkDone && status == 0) status = 1;
    return status;
}

// Frames count from 1, so with N = 10 the first picture is of frame 10, named frame_000010.png.
// Six digits are a minimum width: even a 19-digit number fits the 32-byte buffer.
void App::Capture(Engine& engine, long long frame) {
    if (screenshotEvery_ > 0 && frame % screenshotEvery_ == 0) {
        char name[32];
        std::snprintf(name, sizeof name, "frame_%06lld.png", frame);
        engine.GetRenderer().SaveScreenshot((std::filesystem::path(screenshotDir_) / name).string());
    }
}

int App::RunLoop(Engine& engine) {
    Platform& platform = engine.GetPlatform();
    Input& input = engine.GetInput();
    // Read just before the loop, so the time spent building the engine and in `start` doesn't
    // count towards the first frame.
    Uint64 last = SDL_GetPerformanceCounter();
    bool drewLastFrame = false;
    // Wide enough not to wrap at the last of --frames 2147483647.
    for (long long frame = 1; frames_ < 0 || frame <= frames_; ++frame) {
        // Never true without a frame limit, because frames_ is then negative while frame starts at
        // 1.
        bool lastFrame = frame == frames_;
        float dt = Time::HEADLESS_FRAME;
        if (!headless_) {
            Uint64 now = SDL_GetPerformanceCounter();
            // A pause of 0.5 s is passed on as 0.1 s; the remaining 0.4 s is lost to the game, as
            // `last` still moves up to now.
            dt = std::min(MAX_FRAME_TIME, float(double(now - last) / double(SDL_GetPerformanceFrequency())));
            last = now;
        }
        // Headless frames are drawn only when a picture of them is kept.
        bool draw = !headless_ || (screenshotEvery_ > 0 && frame % screenshotEvery_ == 0) ||
                    (lastFrame && !screenshotPath_.empty());
        engine.RunFrame(dt, draw);
        drewLastFrame = draw;
        // Asked after RunFrame, which is where the input starts its new frame.
        if (input.GetKeyDown(Key::F11)) engine.GetRenderer().ToggleFullscreen();
        Capture(engine, frame);
        // Both ways out are tested after the frame and its capture, so a quit never skips the
        // picture of the frame that asked for it.
        if (platform.QuitRequested()) break;
        if (int signal = program_end::QuitSignal()) {
            Log::Info("quitting on signal " + std::to_string(signal));
            break;
        }
    }
    if (!screenshotPath_.empty()) {
        // A quit or signal can end a headless run before its planned last frame, which then was
        // not drawn. The scene is rendered here so that the picture shows its final state.
        if (!drewLastFrame) engine.GetRenderer().Render(engine.GetScene());
        if (!engine.GetRenderer().SaveScreenshot(screenshotPath_)) {
            Log::Error("can't save screenshot " + screenshotPath_);
            return 1;
        }
    }
    return 0;
}

}  // namespace stackora
