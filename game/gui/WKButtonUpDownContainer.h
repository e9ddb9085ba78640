#pragma once
// An up/down button for lists that scroll: like the icon button, but a press that
// moves more than 50 units from where it went down is let go, so a swipe that
// starts on the button never fires it. The icon is any object (a group) over the pictures.

#include "engine/scene/Ref.h"
#include "game/gui/WKButtonBase.h"

namespace stackora {

class SceneObject;
class SpriteRenderer;

class WKButtonUpDownContainer : public WKButtonBase {
public:
    static constexpr float CANCEL_DISTANCE = 50;

    void Init() override;
    bool HitTestSmart(Vec2 pos) override;
    std::optional<WKHitBox> GetHitBox() const override;
    bool OnMouseDown(Vec2 pos) override;
    bool OnMouseMove(Vec2 pos) override;
    bool OnMouseUp(Vec2 pos) override;
    void Select(bool isSelected);

    Ref<SpriteRenderer> stateUp, stateDown;
    Ref<SceneObject> icon;
    bool selected = false;
    Vec2 mouseDownPos;
};

}  // namespace stackora
