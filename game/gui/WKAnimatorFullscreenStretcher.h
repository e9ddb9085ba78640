#pragma once
// Stretches the picture of its object over the whole virtual screen when the screen
// opens (backgrounds, dimming layers).

#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKAnimatorFullscreenStretcher : public WKShowGuiTweenBase {
public:
    void Run() override;
};

}  // namespace stackora
