#pragma once
// From the lose screen (and the back buttons of the lists and shops) to the main
// menu: a linear shade in, then a fresh play state under the main menu.

#include "game/frame/ShadeInTransitionState.h"

namespace stackora {

class LoseToMainMenuTransitionState : public ShadeInTransitionState {
public:
    LoseToMainMenuTransitionState() { fadeEase = Ease::Linear; }
    void OnEndShow() override { ShowMainMenuOverNewPlayState(); }
};

}  // namespace stackora
