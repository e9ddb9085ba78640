/*
 * Follows a press over one sprite. Touch down inside the box sets the selected flag and tints the
 * picture; touch up clears both and runs the callback only if the flag was set and the finger is
 * still inside.
 */
#include "game/gui/WKFadeButton.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

STACKORA_COMPONENT(WKFadeButton, WKButtonBase, FIELD(textID), FIELD(label));

void WKFadeButton::Init() { picture = Object().GetComponent<SpriteRenderer>(); }

std::optional<WKHitBox> WKFadeButton::GetHitBox() const {
    return PictureBox(picture.Get(), BoxScale::PictureLocalScale, 1);
}

void WKFadeButton::Select(bool isSelected) {
    selected = isSelected;
    if (picture) picture->SetMaterialColor(selected ? PRESSED_COLOR : Color::White());
}

bool WKFadeButton::OnMouseDown(Vec2 pos) {
    if (!HitTestSmart(pos)) return false;
    Select(true);
    return true;
}

// The normal colour returns on every release, inside or outside.
bool WKFadeButton::OnMouseUp(Vec2 pos) {
    bool wasSelected = selected;
    // Select clears the flag, so its old value is read first; a release without a press here runs
    // nothing.
    Select(false);
    if (!wasSelected || !HitTestSmart(pos)) return false;
    InvokeCallback();
    return true;
}

}  // namespace stackora
