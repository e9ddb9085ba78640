#pragma once
// A button that is one picture (the sprite on its own object), darkened while
// pressed; it fires on release inside the picture's box, after a "click".

#include "engine/scene/Ref.h"
#include "game/gui/WKButtonBase.h"

namespace stackora {

class SpriteRenderer;

class WKButtonUpDownColoredSprite : public WKButtonBase {
public:
    // Takes the picture from its own object.
    void Init() override;
    bool HitTestSmart(Vec2 pos) override;
    std::optional<WKHitBox> GetHitBox() const override;
    bool OnMouseDown(Vec2 pos) override;
    bool OnMouseUp(Vec2 pos) override;
    void RunShowWithAlphaAnim(float delay) override;
    void RunHideWithAlphaAnim(float delay) override;
    void Select(bool isSelected);

    Ref<SpriteRenderer> icon;
    Color selectedColor{0.8f, 0.8f, 0.8f, 1};
    Color notSelectedColor = Color::White();
    bool selected = false;
};

}  // namespace stackora
