#pragma once
// Like WKAnimatorStretcher, but done when its object first becomes active, so it
// also serves objects that are not part of a screen's opening.

#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKAnimatorSizeStretcher : public WKShowGuiTweenBase {
public:
    void Start() override;

    float width = 0;
    float height = 0;
};

}  // namespace stackora
