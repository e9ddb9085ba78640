#pragma once
// Fades the text label of its object out when the screen closes (linear). It first
// stops whatever else animates the label: its running tweens are killed and the
// colour and alpha blinkers of the object are removed, so the label keeps the colour
// it has and only fades.

#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKAnimatorHideTextAlpha : public WKHideGuiTweenBase {
public:
    void Run() override;

    float delay = 0;
    float duration = 0.3f;
};

}  // namespace stackora
