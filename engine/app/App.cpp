/*
 * Turns the command line into settings, builds the engine from them, drives it frame by frame and
 * turns the outcome into an exit status. The option handlers mostly just store values; Start
 * combines them after parsing, so the order of options on the command line doesn't affect what is
 * derived from them. Start, Step and Finish share one signal: a null `engine_` means nothing was
 * played, and Finish then returns `startStatus_`. Finish must follow Start whether or not Start
 * succeeded, and Step may run only after Start returned true.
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
#include "engine/platform/DataDirectoryAccess.h"
#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/LocaleId.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ProgramEnd.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace stackora {

namespace {
constexpr float MAX_FRAME_TIME = 0.1f;  // a stalled frame must not become a huge physics catch-up
}

// Each handler returns false to refuse its value and checks before it stores, so a refused value
// leaves the settings as they were.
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
               if (!LocaleId::Parse(v[0])) return false;
               config_.languageOverride = v[0];
               return true;
           },
           std::string(LocaleId::ACCEPTED_FORMS));
    cl.Add("seed", {"N"}, "seed of the random numbers (a headless run with a seed repeats exactly)",
           [this](auto& v) {
               // The lower bound of 0 keeps the cast to unsigned from turning a negative seed into
               // a huge one.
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
    cl.Add("fixed-frames", {}, "count every frame as 1/60 s, as headless runs do (a seeded script then repeats exactly)",
           [this](auto&) {
               fixedFrames_ = true;
               return true;
           });
    cl.Add("frames", {"N"}, "stop after N frames (headless default 600, or the end of a --script)",
           [this](auto& v) {
               // Starting at 1 keeps a given count apart from the -1 that `frames_` holds when the
               // option is absent.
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
               // Zero is refused because Capture and Step divide by this number. Both values are
               // checked before either is stored, so a positive `screenshotEvery_` always comes
               // with a folder name.
               auto n = CommandLine::ParseInteger(v[0], 1, std::numeric_limits<int>::max());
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
    cl.Add("timing", {}, "log every frame over 20 ms with what it spent rasterising, and the count at exit",
           [this](auto&) {
               // The pointer doubles as the flag: Step and Finish do timing work only when it is
               // set.
               timing_ = std::make_unique<FrameTiming>();
               return true;
           });
    cl.Add("verbose", {}, "log debug lines too", [](auto&) {
        // Takes effect during parsing, so debug lines from the rest of start-up are logged too.
        Log::SetMinLevel(LogLevel::Debug);
        return true;
    });
}

// Defined here, where the types that the header only forward-declares are complete; the
// `unique_ptr` members need that to delete them.
App::~App() = default;

// Every early return sets `startStatus_` first: 2 for a bad option or a screenshot folder that
// can't be made, 1 for a data folder in use or a missing window.
bool App::Start(int argc, char** argv, const std::function<void(Engine&)>& start,
                std::function<bool(Engine&)> beforeExit) {
    std::string out, error;
    switch (commandLine_.Parse(argc, argv, out, error)) {
        case CommandLine::Result::ExitOk:
            std::fputs(out.c_str(), stdout);
            startStatus_ = 0;
            return false;
        case CommandLine::Result::ExitError:
            std::fprintf(stderr, "%s\n", error.c_str());
            startStatus_ = 2;
            return false;
        case CommandLine::Result::Run: break;
    }
    // Runs before the lock is taken and the engine is built, so such an option works even while
    // another copy is playing.
    if (instead_) {
        startStatus_ = instead_();
        return false;
    }

    // First of all, so that a signal during start-up still ends in an orderly quit.
    program_end::CatchQuitSignals();
    // Resolved once and written back, so the lock, the access check and the engine all use the
    // same path.
    config_.dataDir = Platform::ResolveDataDirectory(config_.dataDir);
    dataLock_ = std::make_unique<DataDirectoryLock>(config_.dataDir);
    if (dataLock_->GetState() == DataDirectoryLock::State::InUse) {
        std::fprintf(stderr, "stackora: another copy of the game is using %s; close it first\n",
                     config_.dataDir.c_str());
        dataLock_.reset();
        startStatus_ = 1;
        return false;
    }
    // A folder that can't be written gets a line of its own (Platform), and saves nothing to guard.
    if (dataLock_->GetState() == DataDirectoryLock::State::Unavailable &&
        CheckDataDirectory(config_.dataDir).access == DataDirectoryAccess::Writable) {
        // The run goes on without a lock in this case; the line logged here is the only sign of
        // it.
        std::string line = dataLock_->Problem() + "; another copy of the game on " + config_.dataDir +
                           " could save over this one's progress";
        // Where no platform of the kind has file locks (a web page) it is no news.
        if (DataDirectoryLock::PLATFORM_HAS_LOCKS) Log::Warning(line);
        else Log::Debug(line);
    }

    // A plain headless run gets the null video; adding --screenshot, for example, makes it
    // offscreen so there are pixels to save.
    bool wantsPictures = wantsPictures_ || !screenshotPath_.empty() || screenshotEvery_ > 0;
    config_.video = headless_ ? (wantsPictures ? VideoMode::Offscreen : VideoMode::Null) : VideoMode::Window;
    config_.audio = headless_ ? AudioMode::Null : AudioMode::Mixer;
    config_.persistentPreferences = true;
    // A negative `frames_` means --frames wasn't given. The default of 600 frames at 1/60 s is 10
    // seconds of game time.
    if (headless_ && frames_ < 0 && !untilQuit_) frames_ = DEFAULT_HEADLESS_FRAMES;
    if (screenshotEvery_ > 0) {
        std::error_code ec;
        // A folder that already exists is no error here. The `error_code` form reports failure
        // without throwing.
        std::filesystem::create_directories(screenshotDir_, ec);
        if (ec) {
            std::fprintf(stderr, "stackora: can't create %s: %s\n", screenshotDir_.c_str(), ec.message().c_str());
            startStatus_ = 2;
            return false;
        }
    }

    engine_ = std::make_unique<Engine>(config_);
    if (!headless_ && !engine_->GetRenderer().HasWindow()) {
        std::fprintf(stderr, "stackora: no window could be opened; try --headless\n");
        // Dropping the engine is what makes Finish return `startStatus_` instead of treating this
        // as a finished run.
        engine_.reset();
        dataLock_.reset();
        startStatus_ = 1;
        return false;
    }
    quitOnExit_ = std::make_unique<program_end::NotifyQuitOnExit>(engine_->GetPlatform());
    beforeExit_ = std::move(beforeExit);
    start(*engine_);
    // Taken after `start`, so the time spent loading doesn't count towards the first frame.
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

int App::Run(int argc, char** argv, const std::function<void(Engine&)>& start,
             std::function<bool(Engine&)> beforeExit) {
    if (Start(argc, argv, start, std::move(beforeExit))) {
        while (Step()) {
        }
    }
    return Finish();
}

// Frames count from 1, so with N = 30 the first picture is frame_000030.png. Numbers beyond six
// digits just make the name longer; even 19 digits fit the buffer.
void App::Capture(long long frame) {
    if (screenshotEvery_ > 0 && frame % screenshotEvery_ == 0) {
        char name[32];
        std::snprintf(name, sizeof name, "frame_%06lld.png", frame);
        engine_->GetRenderer().SaveScreenshot((std::filesystem::path(screenshotDir_) / name).string());
    }
}

bool App::Step() {
    ++frame_;
    // Never true while `frames_` is -1, so such a run ends only by a quit or a signal.
    bool lastFrame = frame_ == frames_;
    float dt = Time::HEADLESS_FRAME;
    if (!headless_ && !fixedFrames_) {
        Uint64 now = SDL_GetPerformanceCounter();
        // After a stall of 0.25 s the game advances 0.1 s, and the other 0.15 s is dropped,
        // because `lastCounter_` still moves to now.
        dt = std::min(MAX_FRAME_TIME, float(double(now - lastCounter_) / double(SDL_GetPerformanceFrequency())));
        lastCounter_ = now;
    }
    // Headless frames are drawn only when a picture of them is kept.
    bool draw = !headless_ || (screenshotEvery_ > 0 && frame_ % screenshotEvery_ == 0) ||
                (lastFrame && !screenshotPath_.empty());
    // `RenderCount` is a running total, so RecordTiming needs its value from before the frame to
    // get the frame's own share.
    int textsBefore = timing_ ? engine_->GetRenderer().Texts().RenderCount() : 0;
    engine_->RunFrame(dt, draw);
    drewLastFrame_ = draw;
    if (timing_) RecordTiming(textsBefore);
    if (engine_->GetInput().GetKeyDown(Key::F11)) engine_->GetRenderer().ToggleFullscreen();
    Capture(frame_);
    // The reasons to stop are checked after the frame is run and captured, so the last frame is
    // always complete.
    if (lastFrame || engine_->GetPlatform().QuitRequested()) return false;
    if (int signal = program_end::QuitSignal()) {
        Log::Info("quitting on signal " + std::to_string(signal));
        return false;
    }
    return true;
}

void App::RecordTiming(int textsBefore) {
    Renderer& renderer = engine_->GetRenderer();
    Uint64 now = SDL_GetPerformanceCounter();
    FrameTiming::Frame frame;
    frame.number = frame_;
    // Measured from the end of one frame to the end of the next, so time spent outside Step counts
    // too. The first frame has no predecessor and gets 0.
    frame.intervalMs = lastFrameEnd_ ? 1000.0 * double(now - lastFrameEnd_) / double(SDL_GetPerformanceFrequency()) : 0;
    frame.pictures = renderer.Images().ThisFrame().rasterized;
    frame.picturesMs = renderer.Images().ThisFrame().milliseconds;
    frame.texts = renderer.Texts().RenderCount() - textsBefore;
    timing_->Record(frame);
    timing_->RecordMemory(engine_->GetTime().unscaledTime, renderer.Images().TextureBytes());
    lastFrameEnd_ = now;
}

bool App::SaveLastScreenshot() {
    if (screenshotPath_.empty()) return true;
    // A headless run that quits early may end on a frame that wasn't drawn, so the scene is drawn
    // now to give the screenshot its content.
    if (!drewLastFrame_) engine_->GetRenderer().Render(engine_->GetScene());
    if (!engine_->GetRenderer().SaveScreenshot(screenshotPath_)) {
        Log::Error("can't save screenshot " + screenshotPath_);
        return false;
    }
    return true;
}

int App::Finish() {
    if (!engine_) {
        dataLock_.reset();
        return startStatus_;
    }
    if (timing_) Log::Info(timing_->Summary());
    // Saved before the quit listeners and `beforeExit_` run, so the picture shows the scene as
    // play left it.
    int status = SaveLastScreenshot() ? 0 : 1;
    if (status == 0) status = engine_->GetPlatform().ExitStatus();
    engine_->GetPlatform().NotifyQuit();
    // Runs even when the status is already non-zero; a failure here only turns a 0 into 1 and
    // never replaces an earlier status.
    bool exitWorkDone = !beforeExit_ || beforeExit_(*engine_);
    if (!exitWorkDone && status == 0) status = 1;
    // Built from the engine's platform, so it has to go before the engine. The lock goes last,
    // which keeps other copies out of the data folder until the engine is gone.
    quitOnExit_.reset();
    engine_.reset();
    dataLock_.reset();
    return status;
}

}  // namespace stackora
