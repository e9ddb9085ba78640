#pragma once
// Into the coins shop: the shade fades in over the screen the player leaves, the whole
// stack becomes the coins shop, and the shade fades out over it. Whoever pushes it
// says right away where the shop returns to:
//
//   manager.PushState<MainMenuToStarsShopTransitionState>()->FromBoosters();
//
// Without a flag the shop returns to the main menu. The menu's hook to it is filled
// when the program starts (MainMenuTransitions::toStarsShop).

#include "game/frame/ShadeInTransitionState.h"

namespace stackora {

class MainMenuToStarsShopTransitionState : public ShadeInTransitionState {
public:
    void OnEndShow() override;
    // From the character selection: the shop's back returns there.
    void FromShop() { fromShop = true; }
    // From the boosters shop: the shop's back returns there.
    void FromBoosters() { fromBoosters = true; }

    bool fromShop = false;
    bool fromBoosters = false;
};

}  // namespace stackora
