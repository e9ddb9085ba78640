#pragma once
// "Tap to continue", shown after a newly bought upgrade has appeared in the scene: a
// touch anywhere goes back to the main menu over a fresh play state, through the
// pause-to-main-menu transition; the touch is then offered to the screen's own GUI
// objects as usual.

#include <functional>

#include "game/frame/WKGameState.h"

namespace stackora {

class TapToContinueState : public WKGameState {
public:
    bool OnMouseDown(Vec2 pos) override;
    std::optional<Vec2> GoOnPoint() const override { return Vec2{0, 0}; }

    // Pushes the pause-to-main-menu transition. Filled by the screen that owns that
    // transition, once at start-up; it stays for the whole program. While it is
    // empty a tap logs a line and stays on this screen.
    static inline std::function<void()> pushPauseToMainMenuTransition;
};

}  // namespace stackora
