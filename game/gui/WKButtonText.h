#pragma once
// A line of text that is a button, as in a list of choices: its box is a fixed
// 400 x 100 units around its position, whatever the text; it fires on release,
// after a "click", and shows no pressed look. The selector marks the chosen line.

#include "engine/scene/Ref.h"
#include "game/gui/WKButtonBase.h"

namespace stackora {

class SpriteRenderer;
class TextLabel;

class WKButtonText : public WKButtonBase {
public:
    static constexpr Vec2 HALF_SIZE{200, 50};
    // The selector picture is stretched by this to the box's width.
    static constexpr float SELECTOR_SCALE = 6.25f;

    void Init() override { selected = false; }
    bool HitTestSmart(Vec2 pos) override;
    // The fixed box; the hit zone scales do not apply.
    std::optional<WKHitBox> GetHitBox() const override;
    bool OnMouseDown(Vec2 pos) override;
    bool OnMouseUp(Vec2 pos) override;
    void Select(bool isSelected) { selected = isSelected; }
    void SetSelectedMode(bool selectedMode);
    void InitAllData();

    Ref<TextLabel> label;
    Ref<SpriteRenderer> selector;
    bool selected = false;
};

}  // namespace stackora
