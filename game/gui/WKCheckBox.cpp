/*
 * Flips its mark on touch down and then reports through the callback, without a click sound.
 */
#include "game/gui/WKCheckBox.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

STACKORA_COMPONENT(WKCheckBox, WKButtonBase, FIELD(checkedPic), FIELD(isChecked));

std::optional<WKHitBox> WKCheckBox::GetHitBox() const { return PictureBox(checkedPic.Get(), BoxScale::One); }

bool WKCheckBox::OnMouseDown(Vec2 pos) {
    if (!HitTestSmart(pos)) return false;
    // Done before the callback, which can therefore read the new isChecked.
    SetChecked(!isChecked);
    InvokeCallback();
    return true;
}

// Does not call the callback, so code can set the state without triggering the handler.
void WKCheckBox::SetChecked(bool value) {
    isChecked = value;
    if (checkedPic) checkedPic->Object().SetActive(value);
}

}  // namespace stackora
