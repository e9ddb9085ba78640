#pragma once
// A single cloud: drifts left at its own speed, drawn once when it is created (20 to 40
// units a second). `Clouds` brings it back on the right. Runs on the engine's frame clock.

#include "engine/scene/Component.h"

namespace stackora {

class CloudController : public Component {
public:
    void Awake() override;
    void Update(float dt) override;

    float velocity = 0;  // units per second along x (negative: to the left)
};

}  // namespace stackora
