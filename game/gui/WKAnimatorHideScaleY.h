#pragma once
// Folds its object vertically to `endScaleY` when the screen closes.

#include "engine/tween/Ease.h"
#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKAnimatorHideScaleY : public WKHideGuiTweenBase {
public:
    void Run() override;

    float endScaleY = 0;
    float delay = 0;
    float duration = 0.3f;
    Ease ease = Ease::InCirc;
};

}  // namespace stackora
