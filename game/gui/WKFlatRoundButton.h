#pragma once
// A round area that fires on touch down: "click", then the callback. A touch at
// exactly `radius` from its position is inside.

#include "game/gui/WKButtonBase.h"

namespace stackora {

class WKFlatRoundButton : public WKButtonBase {
public:
    bool HitTestSmart(Vec2 pos) override { return InsideHitBox(pos); }
    // A circle (its Bounds are the square around it).
    std::optional<WKHitBox> GetHitBox() const override;
    bool OnMouseDown(Vec2 pos) override;

    bool selected = false;  // kept for the screens; the button never sets it
    float radius = 0;
};

}  // namespace stackora
