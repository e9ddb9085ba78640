#pragma once
// An up/down button with a text over its pictures (the label on the `icon` object):
// it fires on release inside the up picture's box, after a "click".

#include "engine/scene/Ref.h"
#include "game/gui/WKButtonBase.h"

namespace stackora {

class SceneObject;
class SpriteRenderer;
class TextLabel;

class WKButtonUpDownText : public WKButtonBase {
public:
    // Takes the label from the icon object.
    void Init() override;
    bool HitTestSmart(Vec2 pos) override;
    std::optional<WKHitBox> GetHitBox() const override;
    bool OnMouseDown(Vec2 pos) override;
    bool OnMouseUp(Vec2 pos) override;
    void RunShowWithAlphaAnim(float delay) override;
    void RunHideWithAlphaAnim(float delay) override;
    void Select(bool isSelected);

    Ref<SpriteRenderer> stateUp, stateDown;
    Ref<SceneObject> icon;
    Ref<TextLabel> label;
    bool selected = false;
};

}  // namespace stackora
