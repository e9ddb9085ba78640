#pragma once
// What the game tells the web page it runs in, through the page's `Module` hooks
// (web/page/stackora-page.js). In a native build these do nothing.

namespace stackora::BrowserPage {

// Saved data in the data folder changed: the page writes the folder through to the
// browser's storage (IndexedDB), which otherwise lives in memory only.
void SavedDataChanged();
// The first frame is on the screen: the page hides its loading screen.
void FirstFrameShown();
// The program has ended with `status` (the player quit, or a script or --frames ended).
void ProgramEnded(int status);

}  // namespace stackora::BrowserPage
