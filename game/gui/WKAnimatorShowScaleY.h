#pragma once
// Unfolds its object vertically when the screen opens: the vertical scale set to
// `startScaleY` at once, then scaled to `endScaleY`; the other axes stay.

#include "engine/tween/Ease.h"
#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKAnimatorShowScaleY : public WKShowGuiTweenBase {
public:
    void Run() override;

    float startScaleY = 0;
    float endScaleY = 1;
    float delay = 0;
    float duration = 0.3f;
    Ease ease = Ease::OutBack;
};

}  // namespace stackora
