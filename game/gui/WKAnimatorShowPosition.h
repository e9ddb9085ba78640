#pragma once
// Slides its object in when the screen opens: placed at the start position at once,
// then moved to the end position after `delay`.

#include "engine/tween/Ease.h"
#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKAnimatorShowPosition : public WKShowGuiTweenBase {
public:
    void Run() override;

    float delay = 0;
    float duration = 0.3f;
    float startPositionX = 0;
    float startPositionY = 0;
    float endPositionX = 0;
    float endPositionY = 0;
    Ease ease = Ease::OutCirc;
};

}  // namespace stackora
