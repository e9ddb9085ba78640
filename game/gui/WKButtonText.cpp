/*
 * Handles presses on a text line and, separately, the marker of the chosen line. `selected` is
 * just the press flag that PressUp needs; the marker changes through SetSelectedMode alone.
 */
#include "game/gui/WKButtonText.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

STACKORA_COMPONENT(WKButtonText, WKButtonBase, FIELD(label), FIELD(selector));

bool WKButtonText::HitTestSmart(Vec2 pos) { return Usable() && InsideHitBox(pos); }

std::optional<WKHitBox> WKButtonText::GetHitBox() const {
    return WKHitBox::Rectangle(GetTransform().GetPosition().XY(), HALF_SIZE);
}

bool WKButtonText::OnMouseDown(Vec2 pos) {
    return PressDown(pos, [this](bool b) { Select(b); });
}

bool WKButtonText::OnMouseUp(Vec2 pos) {
    return PressUp(pos, selected, [this](bool b) { Select(b); });
}

void WKButtonText::SetSelectedMode(bool selectedMode) {
    if (selector) selector->Object().SetActive(selectedMode);
}

void WKButtonText::InitAllData() {
    if (!selector) return;
    Transform& t = selector->GetTransform();
    // A button with x scale 2 gets a selector x scale of 12.5; the selector's own height scale is
    // kept.
    t.SetLocalScale({SELECTOR_SCALE * GetTransform().GetLocalScale().x, t.GetLocalScale().y, 1});
}

}  // namespace stackora
