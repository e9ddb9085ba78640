#pragma once
// From the options screen straight into a new run (to replay the tutorial): a shade
// in, a fresh play state, and the run starts once the shade has faded out over it.

#include "game/frame/ShadeInTransitionState.h"

namespace stackora {

class OptionsToPlayStateTransitionState : public ShadeInTransitionState {
public:
    void OnEndShow() override;
};

}  // namespace stackora
