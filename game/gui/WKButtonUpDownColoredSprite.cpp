/*
 * Shows the press by tinting a single picture. Init has to run first: it finds the picture, and
 * until then there is no hit box and the tint and fades do nothing. Touches go through the shared
 * press cycle, which calls back into Select for the colour.
 */
#include "game/gui/WKButtonUpDownColoredSprite.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(WKButtonUpDownColoredSprite, WKButtonBase, FIELD(selectedColor), FIELD(notSelectedColor));

void WKButtonUpDownColoredSprite::Init() {
    icon = Object().GetComponent<SpriteRenderer>();
    Select(false);
}

bool WKButtonUpDownColoredSprite::HitTestSmart(Vec2 pos) { return Usable() && InsideHitBox(pos); }

std::optional<WKHitBox> WKButtonUpDownColoredSprite::GetHitBox() const {
    return PictureBox(icon.Get(), BoxScale::One);
}

void WKButtonUpDownColoredSprite::Select(bool isSelected) {
    selected = isSelected;
    // The colour is written whole, alpha included, so a press during a fade also replaces the
    // alpha reached so far.
    if (icon) icon->SetColor(selected ? selectedColor : notSelectedColor);
}

bool WKButtonUpDownColoredSprite::OnMouseDown(Vec2 pos) {
    return PressDown(pos, [this](bool b) { Select(b); });
}

bool WKButtonUpDownColoredSprite::OnMouseUp(Vec2 pos) {
    return PressUp(pos, selected, [this](bool b) { Select(b); });
}

// Starts from alpha 0 at once, so the picture is already invisible while the delay runs.
void WKButtonUpDownColoredSprite::RunShowWithAlphaAnim(float delay) {
    if (!icon) return;
    SetAlpha(*icon, 0);
    TweenAlpha(*icon, 1, 0.3f).SetDelay(delay).SetEase(Ease::Linear);
}

// The hide starts at once, whatever the delay.
void WKButtonUpDownColoredSprite::RunHideWithAlphaAnim(float) {
    if (icon) TweenAlpha(*icon, 0, 0.2f);
}

}  // namespace stackora
