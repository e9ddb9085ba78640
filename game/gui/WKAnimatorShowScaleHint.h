#pragma once
// Draws the eye to its object with a short wobble of its uniform scale: the first
// `delay` seconds (0.7) after it becomes active, then 1.5 s after each wobble ends. A
// wobble is one and a half sine periods at 14 radians a second (about 0.67 s), by
// `scaleOffset` around `scaleStartValue`. Runs every frame, on the frame's time.

#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKAnimatorShowScaleHint : public WKShowGuiTweenBase {
public:
    void Update(float dt) override;
    // Starts a wobble at once, unless one is running.
    void StartAnim();
    // Ends the wobble: the scale goes back to `scaleStartValue`, the next one in 1.5 s.
    void StopAnim();

    float liveTime = 0;
    float delay = 0.7f;
    bool anim = false;
    float scaleOffset = 0.06f;
    float scaleStartValue = 1;

private:
    void SetScale(float scale);
};

}  // namespace stackora
