/*
 * Needs no picture: the circle is built from the object's current position and radius on each
 * test, so the touch area follows an object that moves.
 */
#include "game/gui/WKFlatRoundButton.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace stackora {

STACKORA_COMPONENT(WKFlatRoundButton, WKButtonBase, FIELD(radius));

std::optional<WKHitBox> WKFlatRoundButton::GetHitBox() const {
    return WKHitBox::Circle(GetTransform().GetPosition().XY(), radius);
}

bool WKFlatRoundButton::OnMouseDown(Vec2 pos) {
    if (!HitTestSmart(pos)) return false;
    PlayClick();
    InvokeCallback();
    return true;
}

}  // namespace stackora
