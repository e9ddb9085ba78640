#pragma once
// Moves an element laid out for a 1000 x 1333 screen halfway towards the real top (or
// bottom) edge: for elements between the edge and the middle.

#include "game/gui/WKGuiTweens.h"

namespace stackora {

class WKAnimatorHalfEdgeSticker : public WKShowGuiTweenBase {
public:
    void Run() override;

    bool top = true;
};

}  // namespace stackora
