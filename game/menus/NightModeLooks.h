#pragma once
// Where the night-mode painters and sprite changers plug in. Objects get their day or
// night look from those components (NightModePainter, NightModeSpriteChanger), which
// come with the night-mode scenery; their module fills `runOn` once at start-up with
// what re-applies the looks of one object: its painters' Run, then its sprite changers'
// (the sprite changers' module fills it now; the painters join it when they exist). The
// main menu's RunPainter calls it on every object below a screen, depth first, after a
// switch. While it is empty there are no looks to re-apply.

#include <functional>

namespace stackora {

class SceneObject;

struct NightModeLooks {
    // The object is alive for the call; the function keeps no reference to it.
    static inline std::function<void(SceneObject&)> runOn;
};

}  // namespace stackora
