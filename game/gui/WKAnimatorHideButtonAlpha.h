#pragma once
// Has the GUI object of its object fade out its own way when the screen closes.

#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKAnimatorHideButtonAlpha : public WKHideGuiTweenBase {
public:
    void Run() override;

    float delay = 0;
};

}  // namespace stackora
