#pragma once
// The first-run tutorial screen. Its animation comes with the options and tutorial
// screens; until then it closes as soon as it opens.

#include "game/frame/WKGameState.h"

namespace stackora {

class TutorialAnimationState : public WKGameState {
public:
    void BeforeFirstUpdate() override;
};

}  // namespace stackora
