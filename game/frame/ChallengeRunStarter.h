#pragma once
// --challenge N and --daily K: the program goes to that challenge the way a player
// does, at once: the challenge list, the challenge's description over it, and its play
// button, which fades into the run. It acts on the first frame, after start-up, and
// removes itself.

#include "engine/scene/Component.h"

namespace stackora {

class ChallengeRunStarter : public Component {
public:
    void Update(float dt) override;

    int number = 0;      // a normal challenge, or the daily slot
    bool daily = false;
};

}  // namespace stackora
