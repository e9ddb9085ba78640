#pragma once
// Spins its object like a coin: 100 degrees a second about the vertical axis, from the
// Euler angles it had when it first became active. Runs every frame, on the frame's time.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace stackora {

class Rotate : public Component {
public:
    void Start() override;
    void Update(float dt) override;

    Vec3 angle{0, 0, 0};  // degrees
};

}  // namespace stackora
