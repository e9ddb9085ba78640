#pragma once
// Shrinks (or grows) its object to `endScale` on all axes when the screen closes.

#include "engine/tween/Ease.h"
#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKAnimatorHideScale : public WKHideGuiTweenBase {
public:
    void Run() override;

    float endScale = 0;
    float delay = 0;
    float duration = 0.3f;
    Ease ease = Ease::InCirc;
};

}  // namespace stackora
