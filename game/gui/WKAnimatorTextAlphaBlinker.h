#pragma once
// Pulses a label's alpha between 0 and 1, starting from 0, with an angular speed of
// `speed` (about every 1.57 s by default), after `delay`. Runs every frame while its
// object is active, on the frame's time; Run picks up the label of its object.

#include "engine/scene/Ref.h"
#include "game/gui/WKGuiTweens.h"

namespace stackora {

class TextLabel;

class WKAnimatorTextAlphaBlinker : public WKShowGuiTweenBase {
public:
    void Run() override;
    void Update(float dt) override { Step(dt); }

    Ref<TextLabel> obj;
    float liveTime = 0;
    float speed = 4;
    float delay = 0;

private:
    void Step(float dt);
};

}  // namespace stackora
