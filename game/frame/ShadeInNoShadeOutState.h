#pragma once
// The shade that covers the old screens: pushed by class, it fades in over 0.25 s and
// then replaces the whole stack with the state at `nextStateResourceName` (a States
// path), which appears at once with no fade-out.
//
//   manager.PushState<ShadeInNoShadeOutState>()->SetNextState(States::PLAY_STATE);

#include <string>

#include "game/frame/WKGameState.h"

namespace stackora {

class ShadeInNoShadeOutState : public WKGameState {
public:
    void Init() override;
    void SetNextState(std::string next) { nextStateResourceName = std::move(next); }
    // The fade has ended: changes to the next state. Without one, it logs and only
    // takes itself away, so the player is not left without a screen.
    void OnEndShow();

    std::string nextStateResourceName;
};

}  // namespace stackora
