#pragma once
// Grows its object in when the screen opens: the screen axes set to `startScale` at
// once, then all three scaled to `endScale`.

#include "engine/tween/Ease.h"
#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKAnimatorShowScale : public WKShowGuiTweenBase {
public:
    void Run() override;

    float startScale = 0;
    float endScale = 1;
    float delay = 0;
    float duration = 0.3f;
    Ease ease = Ease::OutBack;
};

}  // namespace stackora
