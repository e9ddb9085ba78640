#pragma once
// The shade that uncovers a new screen: pushed by class right after the new screen is
// in place, it fades from opaque to clear over `transitionTime`, pops itself and then
// runs `callback`, so whatever the callback pushes lands on the new screen.
//
//   manager.ChangeState(States::PLAY_STATE);
//   manager.PushState<ShadeOutState>()->SetCallback([] { ... });

#include <functional>

#include "game/frame/WKGameState.h"

namespace stackora {

class ShadeOutState : public WKGameState {
public:
    void Init() override;
    // Replaces the action run once the shade is gone.
    void SetCallback(std::function<void()> action) { callback = std::move(action); }
    // The fade has ended: pops the top state (the shade), then runs the callback.
    void OnEndShow();

    float transitionTime = 0.25f;
    std::function<void()> callback;
};

}  // namespace stackora
