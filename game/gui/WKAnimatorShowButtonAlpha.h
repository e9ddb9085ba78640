#pragma once
// Has the GUI object of its object fade in its own way when the screen opens.

#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKAnimatorShowButtonAlpha : public WKShowGuiTweenBase {
public:
    void Run() override;

    float delay = 0;
};

}  // namespace stackora
