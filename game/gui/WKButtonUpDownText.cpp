/*
 * Combines the up/down picture swap with a text that fades along with it. Init looks up the label
 * once and the fades use that reference, so it must run before them for the text to take part. A
 * press changes the pictures only, never the label.
 */
#include "game/gui/WKButtonUpDownText.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(WKButtonUpDownText, WKButtonBase, FIELD(stateUp), FIELD(stateDown), FIELD(icon));

void WKButtonUpDownText::Init() {
    // The text is optional: without an icon object the label stays null and the fades skip it.
    label = icon ? icon->GetComponent<TextLabel>() : nullptr;
    Select(false);
}

bool WKButtonUpDownText::HitTestSmart(Vec2 pos) { return Usable() && InsideHitBox(pos); }

std::optional<WKHitBox> WKButtonUpDownText::GetHitBox() const {
    // The picture's local scale counts on top of its bounds: 100 wide at local scale 2 gives a
    // half-width of 100 * 2 * 0.5 = 100, with hit zone scale 1.
    return PictureBox(stateUp.Get(), BoxScale::PictureLocalScale);
}

void WKButtonUpDownText::Select(bool isSelected) {
    selected = isSelected;
    ShowUpOrDown(stateUp.Get(), stateDown.Get(), selected);
}

bool WKButtonUpDownText::OnMouseDown(Vec2 pos) {
    return PressDown(pos, [this](bool b) { Select(b); });
}

bool WKButtonUpDownText::OnMouseUp(Vec2 pos) {
    return PressUp(pos, selected, [this](bool b) { Select(b); });
}

void WKButtonUpDownText::RunShowWithAlphaAnim(float delay) {
    // The hidden picture is faded as well, so a press after the fade does not show one left at
    // alpha 0.
    for (SpriteRenderer* s : {stateUp.Get(), stateDown.Get()}) {
        if (!s) continue;
        SetAlpha(*s, 0);
        TweenAlpha(*s, 1, 0.3f).SetDelay(delay);
    }
    if (TextLabel* l = label.Get()) {
        SetAlpha(*l, 0);
        TweenAlpha(*l, 1, 0.3f).SetDelay(delay);
    }
}

// Each part waits 0.1 s beyond the given delay, so pictures and text leave together.
void WKButtonUpDownText::RunHideWithAlphaAnim(float delay) {
    for (SpriteRenderer* s : {stateUp.Get(), stateDown.Get()})
        if (s) TweenAlpha(*s, 0, 0.3f).SetDelay(delay + 0.1f);
    if (TextLabel* l = label.Get()) TweenAlpha(*l, 0, 0.3f).SetDelay(delay + 0.1f);
}

}  // namespace stackora
