#pragma once
// --challenge N and --daily K: the program starts that challenge run at once, on a
// fresh play state, the way the challenge description's play button will (and then
// through it). It acts on the first frame, after start-up, and removes itself.

#include "engine/scene/Component.h"

namespace stackora {

class ChallengeRunStarter : public Component {
public:
    void Update(float dt) override;

    int number = 0;      // a normal challenge, or the daily slot
    bool daily = false;
};

}  // namespace stackora
