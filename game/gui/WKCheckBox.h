#pragma once
// A check box: a touch down inside the check mark's box flips it and calls the
// callback, silently. The mark shows exactly while it is checked; its box counts
// while it is hidden too (world bounds do not depend on being shown).

#include "engine/scene/Ref.h"
#include "game/gui/WKButtonBase.h"

namespace stackora {

class SpriteRenderer;

class WKCheckBox : public WKButtonBase {
public:
    void Init() override { SetChecked(isChecked); }
    bool HitTestSmart(Vec2 pos) override { return InsideHitBox(pos); }
    std::optional<WKHitBox> GetHitBox() const override;
    bool OnMouseDown(Vec2 pos) override;
    void SetChecked(bool value);

    // The check mark.
    Ref<SpriteRenderer> checkedPic;
    bool isChecked = false;
};

}  // namespace stackora
