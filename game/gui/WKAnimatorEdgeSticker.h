#pragma once
// Moves an element laid out for a 1000 x 1333 screen to the real top (or bottom) edge.

#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKAnimatorEdgeSticker : public WKShowGuiTweenBase {
public:
    void Run() override;
    bool top = true;
};

}  // namespace stackora
