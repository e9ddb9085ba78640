#pragma once
// Fades the sprite of its object to `endValue` when the screen closes (linear).

#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKAnimatorHideSpriteAlpha : public WKHideGuiTweenBase {
public:
    void Run() override;

    float delay = 0;
    float duration = 0.3f;
    float endValue = 0;
};

}  // namespace stackora
