#pragma once
// A button with an up and a pressed picture (and an optional icon): it fires on
// release inside its box, after a "click".

#include "engine/scene/Ref.h"
#include "game/gui/WKButtonBase.h"

namespace stackora {

class SpriteRenderer;

class WKButtonUpDownIcon : public WKButtonBase {
public:
    void Init() override;
    bool HitTestSmart(Vec2 pos) override;
    // The up picture's bounds × the hit zone scales, centred on the button.
    std::optional<Rect> HitBox() const override;
    bool OnMouseDown(Vec2 pos) override;
    bool OnMouseUp(Vec2 pos) override;
    void RunShowWithAlphaAnim(float delay) override;
    void RunHideWithAlphaAnim(float delay) override;
    void Select(bool isSelected);
    void SetZeroAlpha();
    void LockButton();

    Ref<SpriteRenderer> stateUp, stateDown, icon;
    bool selected = false;
};

}  // namespace stackora
