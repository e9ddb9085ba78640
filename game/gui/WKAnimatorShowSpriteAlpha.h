#pragma once
// Fades the sprite of its object in when the screen opens (linear), from `startAlpha`
// set at once; the colour stays.

#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKAnimatorShowSpriteAlpha : public WKShowGuiTweenBase {
public:
    void Run() override;

    float startAlpha = 0;
    float endAlpha = 1;
    float delay = 0;
    float duration = 0.3f;
};

}  // namespace stackora
