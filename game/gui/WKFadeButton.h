#pragma once
// A one-picture button (the sprite on its own object) greyed while pressed. It
// fires on release inside a box twice the picture's size, silently.

#include <string>

#include "engine/scene/Ref.h"
#include "game/gui/WKButtonBase.h"

namespace stackora {

class SpriteRenderer;
class TextLabel;

class WKFadeButton : public WKButtonBase {
public:
    static constexpr Color PRESSED_COLOR{0.5f, 0.5f, 0.5f, 1};

    // Takes the picture from its own object.
    void Init() override;
    bool HitTestSmart(Vec2 pos) override { return InsideHitBox(pos); }
    std::optional<WKHitBox> GetHitBox() const override;
    bool OnMouseDown(Vec2 pos) override;
    bool OnMouseUp(Vec2 pos) override;
    void Select(bool isSelected);

    bool selected = false;
    Ref<SpriteRenderer> picture;
    // Set in the scene for the screens' own use; the button reads neither.
    std::string textID;
    Ref<TextLabel> label;
};

}  // namespace stackora
