#include "engine/platform/BrowserPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/app/Engine.h"
#include "engine/platform/Platform.h"
#endif

namespace stackora::BrowserPage {

#ifdef __EMSCRIPTEN__

void SavedDataChanged() {
    EM_ASM(if (Module.onSavedDataChanged) Module.onSavedDataChanged(););
}

void FirstFrameShown() {
    EM_ASM(if (Module.onFirstFrame) Module.onFirstFrame(););
}

void ProgramEnded(int status) {
    EM_ASM({ if (Module.onProgramEnd) Module.onProgramEnd($0); }, status);
}

#else

void SavedDataChanged() {}
void FirstFrameShown() {}
void ProgramEnded(int) {}

#endif

}  // namespace stackora::BrowserPage

#ifdef __EMSCRIPTEN__
// The page calls this when the canvas's place on the screen changed size, with the
// drawing size in device pixels, so the picture stays sharp. The page keeps the
// aspect ratio the game started with, which the game's screen layout depends on.
extern "C" EMSCRIPTEN_KEEPALIVE void stackora_set_pixel_size(int width, int height) {
    if (stackora::Engine::HasCurrent()) stackora::Engine::Current().SetPixelSize(width, height);
}

// The page calls this when it is hidden or shown again. A hidden page gets no frames,
// so the game hears of it now, as an app hears that it goes to the background, and
// saves while it still can.
extern "C" EMSCRIPTEN_KEEPALIVE void stackora_set_page_visible(int visible) {
    if (stackora::Engine::HasCurrent()) stackora::Engine::Current().GetPlatform().NotifyFocus(visible != 0);
}
#endif
