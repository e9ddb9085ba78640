#pragma once
// Base of the transitions between full screens: pushed by class, it fades the
// full-screen shade in over the screens below (0.25 s, with `fadeEase`) and then calls
// OnEndShow, where each transition rebuilds the stack its own way (usually ending with
// a ShadeOutState that uncovers the new screens).
//
//   manager.PushState<LoseToMainMenuTransitionState>();

#include "engine/tween/Ease.h"
#include "game/frame/WKGameState.h"

namespace stackora {

class ShadeInTransitionState : public WKGameState {
public:
    void Init() override;
    // The shade covers everything: replace the screens under it.
    virtual void OnEndShow() = 0;

protected:
    // The stack after a run or a pause: a fresh play state with the main menu over it,
    // uncovered by a ShadeOutState, as at start-up.
    static void ShowMainMenuOverNewPlayState();

    Ease fadeEase = DEFAULT_EASE;
};

}  // namespace stackora
