#include "engine/app/MainLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <memory>

#include "engine/platform/BrowserPage.h"

namespace stackora {

#ifdef __EMSCRIPTEN__

namespace {

struct BrowserLoop {
    std::function<bool()> step;
    std::function<int()> finish;
};

// The page reads how many frames have run (its frame-rate figure and tests).
long long g_framesRun = 0;

void RunBrowserFrame(void* arg) {
    auto* loop = static_cast<BrowserLoop*>(arg);
    if (loop->step()) {
        if (++g_framesRun == 1) BrowserPage::FirstFrameShown();
        return;
    }
    emscripten_cancel_main_loop();
    std::unique_ptr<BrowserLoop> owned(loop);
    int status = owned->finish();
    owned.reset();
    BrowserPage::ProgramEnded(status);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE double stackora_frames_run() { return static_cast<double>(g_framesRun); }

int RunMainLoop(std::function<bool()> step, std::function<int()> finish) {
    auto* loop = new BrowserLoop{std::move(step), std::move(finish)};
    // 0 frames per second: the browser's animation frames. Not simulating an endless
    // loop lets `main` return; the runtime stays alive for the callbacks.
    emscripten_set_main_loop_arg(RunBrowserFrame, loop, 0, 0);
    return 0;
}

#else

int RunMainLoop(std::function<bool()> step, std::function<int()> finish) {
    while (step()) {
    }
    return finish();
}

#endif

}  // namespace stackora
