#pragma once
// Fills a ring: each time its object becomes active it feeds the renderer of its
// object a "_Progress" rising from 0 by the frame's time / `timeToComplete`, and stops
// after the frame in which it reached 1 (the last value may be slightly above 1). The
// renderer draws the fill (SpriteRenderer in ring mode).

#include "engine/scene/Component.h"

namespace stackora {

class CiclularProgress : public Component {
public:
    void OnEnable() override;
    void Update(float dt) override;

    int timeToComplete = 3;  // seconds

private:
    float progress_ = 0;
    bool running_ = false;
};

}  // namespace stackora
