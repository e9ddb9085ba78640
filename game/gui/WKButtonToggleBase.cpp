/*
 * Runs the press cycle for a two-state setting and picks the look from two flags: the setting,
 * asked from the subclass through IsOn, and `selected`. Both Select and the subclasses' toggling
 * end in UpdateStates, so the look follows either change.
 */
#include "game/gui/WKButtonToggleBase.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(WKButtonToggleBase, WKButtonBase, FIELD(onUp), FIELD(onDown), FIELD(offUp), FIELD(offDown));

void WKButtonToggleBase::Init() {
    UpdateStates();
    selected = false;
    UpdateStates();
}

// Measured on one picture whatever look shows, so the box does not change with the state; without
// that picture no touch hits.
std::optional<WKHitBox> WKButtonToggleBase::GetHitBox() const {
    return PictureBox(onUp.Get(), BoxScale::PictureLocalScale);
}

void WKButtonToggleBase::Select(bool isSelected) {
    selected = isSelected;
    UpdateStates();
}

void WKButtonToggleBase::UpdateStates() {
    // All go off before one goes on, so no earlier look can remain.
    for (SpriteRenderer* s : {onUp.Get(), onDown.Get(), offUp.Get(), offDown.Get()})
        if (s) s->Object().SetActive(false);
    bool on = IsOn();
    SpriteRenderer* shown = on ? (selected ? onDown.Get() : onUp.Get()) : (selected ? offDown.Get() : offUp.Get());
    if (shown) shown->Object().SetActive(true);
}

bool WKButtonToggleBase::OnMouseDown(Vec2 pos) {
    return PressDown(pos, [this](bool b) { Select(b); });
}

bool WKButtonToggleBase::OnMouseUp(Vec2 pos) {
    // Toggle runs while the button still counts as pressed; the Select(false) that follows brings
    // up the released look of the new setting.
    return PressUp(pos, selected, [this](bool b) { Select(b); }, [this] { Toggle(); });
}

// Fades all four looks, not just the shown one, since a later press or toggle can bring up any of
// them.
void WKButtonToggleBase::RunShowWithAlphaAnim(float delay) {
    for (SpriteRenderer* s : {onUp.Get(), onDown.Get(), offUp.Get(), offDown.Get()}) {
        if (!s) continue;
        s->SetColor({1, 1, 1, 0});
        TweenAlpha(*s, 1, 0.3f).SetDelay(delay);
    }
}

void WKButtonToggleBase::RunHideWithAlphaAnim(float delay) {
    for (SpriteRenderer* s : {onUp.Get(), onDown.Get(), offUp.Get(), offDown.Get()})
        if (s) TweenAlpha(*s, 0, 0.2f).SetDelay(delay);
}

}  // namespace stackora
