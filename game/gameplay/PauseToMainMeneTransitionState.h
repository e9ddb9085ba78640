#pragma once
// From "tap to continue" back to the main menu: a shade in, then a fresh play state
// under the main menu. The tap-to-continue screen pushes it through its hook, which
// this transition fills when the program starts.

#include "game/frame/ShadeInTransitionState.h"

namespace stackora {

class PauseToMainMeneTransitionState : public ShadeInTransitionState {
public:
    void OnEndShow() override { ShowMainMenuOverNewPlayState(); }
};

}  // namespace stackora
