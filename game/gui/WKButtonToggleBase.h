#pragma once
// What the sound and the vibration buttons share: four complete looks (setting on
// or off, up or pressed), of which exactly one shows. They fire on release inside
// the "on, up" picture's box: "click" and the callback when one is set, then the
// setting flips.

#include "engine/scene/Ref.h"
#include "game/gui/WKButtonBase.h"

namespace stackora {

class SpriteRenderer;

class WKButtonToggleBase : public WKButtonBase {
public:
    void Init() override;
    bool HitTestSmart(Vec2 pos) override { return InsideHitBox(pos); }
    std::optional<WKHitBox> GetHitBox() const override;
    bool OnMouseDown(Vec2 pos) override;
    bool OnMouseUp(Vec2 pos) override;
    void RunShowWithAlphaAnim(float delay) override;
    void RunHideWithAlphaAnim(float delay) override;
    void Select(bool isSelected);
    // Shows the one look of the setting and the pressed flag.
    void UpdateStates();

    Ref<SpriteRenderer> onUp, onDown, offUp, offDown;
    bool selected = false;

protected:
    virtual bool IsOn() const = 0;
    virtual void Toggle() = 0;
};

}  // namespace stackora
