#pragma once
// A button with an up and a pressed picture (and an optional icon over them): it
// fires on release inside the up picture's box, after a "click". The play state
// hides it before it fades in (SetZeroAlpha), the boosters screen greys it out
// (LockButton, with the callback cleared by the caller).

#include "engine/scene/Ref.h"
#include "game/gui/WKButtonBase.h"

namespace stackora {

class SpriteRenderer;

class WKButtonUpDownIcon : public WKButtonBase {
public:
    void Init() override;
    bool HitTestSmart(Vec2 pos) override;
    std::optional<WKHitBox> GetHitBox() const override;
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
