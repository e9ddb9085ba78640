#pragma once
// From the main menu (and back from the coins shop) to the character screen: the shade
// fades in, the character screen replaces every screen, and the shade fades out over it.

#include "game/frame/ShadeInTransitionState.h"

namespace stackora {

class MainMenuToCharactersTransitionState : public ShadeInTransitionState {
public:
    void OnEndShow() override;
};

}  // namespace stackora
