#pragma once
// Who drives the frames. A desktop program loops until the game is done. A browser owns
// the loop and calls back once per animation frame: there `main` ends while the game
// goes on, so whatever the frames use must live on the heap, owned by the callbacks.

#include <functional>

namespace stackora {

// Calls `step` once per frame until it returns false, then `finish`, whose result is the
// exit status. Natively this returns that status. In a browser it returns at once (with
// 0) and the page's frames run `step`; `step` and `finish` (and what they own) are kept
// until `finish` has run, and the page is then told the status (BrowserPage.h).
int RunMainLoop(std::function<bool()> step, std::function<int()> finish);

}  // namespace stackora
