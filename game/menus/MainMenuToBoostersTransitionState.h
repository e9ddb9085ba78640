#pragma once
// Into the boosters shop, from the main menu or back from the coins shop: the shade
// fades in, the whole stack becomes the boosters shop, and the shade fades out over
// it. The menu's hook to it is filled when the program starts
// (MainMenuTransitions::toBoosters).

#include "game/frame/ShadeInTransitionState.h"

namespace stackora {

class MainMenuToBoostersTransitionState : public ShadeInTransitionState {
public:
    void OnEndShow() override;
};

}  // namespace stackora
