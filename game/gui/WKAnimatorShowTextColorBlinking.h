#pragma once
// Blinks a label between two colours: after `delay`, every `frequencyTime` seconds it
// switches, `color2` first, then `color1`, and so on. Runs every frame while its object
// is active, on the frame's time; Run picks up the label of its object.

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "game/gui/WKGuiTweens.h"

namespace stackora {

class TextLabel;

class WKAnimatorShowTextColorBlinking : public WKShowGuiTweenBase {
public:
    void Run() override;
    void Update(float dt) override;

    Color color1 = Color::White();
    Color color2 = Color::White();
    float delay = 0;
    float frequencyTime = 0.3f;
    float liveTime = 0;
    Ref<TextLabel> text;
    bool started = false;
    int counter = 0;
};

}  // namespace stackora
