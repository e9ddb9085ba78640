#pragma once
// A one-picture button (the sprite on its own object) that fires on touch down,
// silently and without a pressed look.

#include "engine/scene/Ref.h"
#include "game/gui/WKButtonBase.h"

namespace stackora {

class SpriteRenderer;

class WKFlatButton : public WKButtonBase {
public:
    // Takes the picture from its own object.
    void Init() override;
    bool HitTestSmart(Vec2 pos) override { return inputEnabled && InsideHitBox(pos); }
    std::optional<WKHitBox> GetHitBox() const override;
    bool OnMouseDown(Vec2 pos) override;

    bool selected = false;  // kept for the screens; the button never sets it
    Ref<SpriteRenderer> picture;
};

}  // namespace stackora
