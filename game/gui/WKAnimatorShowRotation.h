#pragma once
// Spins its object in when the screen opens: turned to `startRotation` at once, then
// by a further `endRotation` degrees (360, one full turn, by default).

#include "engine/tween/Ease.h"
#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKAnimatorShowRotation : public WKShowGuiTweenBase {
public:
    void Run() override;

    float startRotation = 0;
    float endRotation = 360;
    float delay = 0;
    float duration = 0.3f;
    Ease ease = Ease::OutCirc;
};

}  // namespace stackora
