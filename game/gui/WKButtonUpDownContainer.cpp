/*
 * Adds a drag limit to the shared press cycle. The touch down records its position, a move too far
 * from it clears `selected`, and the release then finds nothing pressed and does not fire.
 */
#include "game/gui/WKButtonUpDownContainer.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

STACKORA_COMPONENT(WKButtonUpDownContainer, WKButtonBase, FIELD(stateUp), FIELD(stateDown), FIELD(icon));

void WKButtonUpDownContainer::Init() {
    if (SceneObject* i = icon.Get()) {
        Vec3 p = i->transform.GetLocalPosition();
        i->transform.SetLocalPosition({p.x, p.y, -0.01f});
    }
    Select(false);
}

bool WKButtonUpDownContainer::HitTestSmart(Vec2 pos) { return Usable() && InsideHitBox(pos); }

std::optional<WKHitBox> WKButtonUpDownContainer::GetHitBox() const {
    return PictureBox(stateUp.Get(), BoxScale::One);
}

void WKButtonUpDownContainer::Select(bool isSelected) {
    selected = isSelected;
    ShowUpOrDown(stateUp.Get(), stateDown.Get(), selected);
}

bool WKButtonUpDownContainer::OnMouseDown(Vec2 pos) {
    // Stored even when the touch misses; OnMouseMove reads it only while the button is pressed.
    mouseDownPos = pos;
    return PressDown(pos, [this](bool b) { Select(b); });
}

bool WKButtonUpDownContainer::OnMouseMove(Vec2 pos) {
    // Exactly 50 still holds the press: a move by (30, 40) keeps it, (30, 41) drops it. Coming
    // back does not restore it.
    if (selected && Vec2::Distance(pos, mouseDownPos) > CANCEL_DISTANCE) Select(false);
    return false;
}

bool WKButtonUpDownContainer::OnMouseUp(Vec2 pos) {
    return PressUp(pos, selected, [this](bool b) { Select(b); });
}

}  // namespace stackora
