#pragma once
// Makes its object breathe: after `delay`, its uniform scale swings by `offset` around
// 1 with an angular speed of `speed` (the defaults: +-4 % about every 1.57 s). Runs every
// frame while the object is active, on the frame's time.

#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKAnimatorScaleBlinker : public WKShowGuiTweenBase {
public:
    void Update(float dt) override;

    float liveTime = 0;
    float delay = 0;
    float speed = 4;
    float offset = 0.04f;
};

}  // namespace stackora
