#pragma once
// Spins its object by a further `endRotation` degrees when the screen closes.

#include "engine/tween/Ease.h"
#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKAnimatorHideRotation : public WKHideGuiTweenBase {
public:
    void Run() override;

    float endRotation = 360;
    float delay = 0;
    float duration = 0.3f;
    Ease ease = Ease::OutCirc;
};

}  // namespace stackora
