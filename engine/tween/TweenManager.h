#pragma once
// Runs every tween (stub; filled in with the tween library).

namespace stackora {

class TweenManager {
public:
    void Update(float dt);
};

}  // namespace stackora
