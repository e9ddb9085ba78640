#pragma once
// Blinks a hint picture: after `delay` it shows `blinkPicture` for the second half of
// every second. Runs every frame while its object is active, on the frame's time.

#include "engine/scene/Ref.h"
#include "game/gui/WKGuiTweens.h"

namespace stackora {

class SpriteRenderer;

class WKAnimatorShowBlinkHint : public WKShowGuiTweenBase {
public:
    void Update(float dt) override;

    float liveTime = 0;
    float delay = 0;
    Ref<SpriteRenderer> blinkPicture;
};

}  // namespace stackora
