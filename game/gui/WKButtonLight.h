#pragma once
// The day/night switch of the main menu: two complete looks, the day one shown by
// day and the night one by night. A touch down inside the shown one flips the
// night mode, swaps the looks, calls the callback (which repaints the screens) and
// then clicks.

#include "engine/scene/Ref.h"
#include "game/gui/WKButtonBase.h"

namespace stackora {

class SpriteRenderer;

class WKButtonLight : public WKButtonBase {
public:
    void Init() override;
    bool HitTestSmart(Vec2 pos) override { return InsideHitBox(pos); }
    std::optional<WKHitBox> GetHitBox() const override;
    bool OnMouseDown(Vec2 pos) override;
    void RunShowWithAlphaAnim(float delay) override;
    void RunHideWithAlphaAnim(float delay) override;
    void ToggleNightMode();

    Ref<SpriteRenderer> iconNightMode, iconDayMode;
    // Whichever of the two shows.
    Ref<SpriteRenderer> curIcon;
};

}  // namespace stackora
