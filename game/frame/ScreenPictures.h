#pragma once
// A head start for the screens a player opens from the menu and the scenery a run
// brings: their pictures are queued at start-up and rasterised a few milliseconds a
// frame while the menu shows, so opening one later does not stall a frame.

namespace stackora {

// Does nothing without a window (headless runs draw at once, or not at all).
void PrepareScreenPictures();

}  // namespace stackora
