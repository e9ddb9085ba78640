#pragma once
// Slides its object out when the screen closes.

#include "engine/tween/Ease.h"
#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKAnimatorHidePosition : public WKHideGuiTweenBase {
public:
    void Run() override;

    float delay = 0;
    float duration = 0.3f;
    float endPositionX = 0;
    float endPositionY = 0;
    Ease ease = Ease::InCirc;
};

}  // namespace stackora
