/*
 * Swaps an up and a down picture through the shared press cycle and changes the alpha of the whole
 * button for showing, hiding and locking. The alpha methods go through ForEachPicture, so the
 * pictures and the icon are treated alike and missing ones are skipped.
 */
#include "game/gui/WKButtonUpDownIcon.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(WKButtonUpDownIcon, WKButtonBase, FIELD(stateUp), FIELD(stateDown), FIELD(icon));

namespace {
// Includes the picture that is switched off at the moment, so the down picture has the right alpha
// when a press shows it.
template <class Fn>
void ForEachPicture(WKButtonUpDownIcon& button, Fn&& fn) {
    for (SpriteRenderer* s : {button.stateUp.Get(), button.stateDown.Get(), button.icon.Get()})
        if (s) fn(*s);
}
}  // namespace

void WKButtonUpDownIcon::Init() {
    // Just in front of the pictures, so it draws over both.
    if (SpriteRenderer* i = icon.Get()) {
        Vec3 p = i->GetTransform().GetLocalPosition();
        // The depth is set, not added to, so repeating Init leaves the icon in the same place.
        i->GetTransform().SetLocalPosition({p.x, p.y, -0.01f});
    }
    Select(false);
}

bool WKButtonUpDownIcon::HitTestSmart(Vec2 pos) { return Usable() && InsideHitBox(pos); }

// The up picture is hidden during a press, yet the release is still measured on it, so both ends
// of a press use one box.
std::optional<WKHitBox> WKButtonUpDownIcon::GetHitBox() const { return PictureBox(stateUp.Get(), BoxScale::One); }

void WKButtonUpDownIcon::Select(bool isSelected) {
    selected = isSelected;
    ShowUpOrDown(stateUp.Get(), stateDown.Get(), selected);
}

bool WKButtonUpDownIcon::OnMouseDown(Vec2 pos) {
    return PressDown(pos, [this](bool b) { Select(b); });
}

bool WKButtonUpDownIcon::OnMouseUp(Vec2 pos) {
    return PressUp(pos, selected, [this](bool b) { Select(b); });
}

void WKButtonUpDownIcon::RunShowWithAlphaAnim(float delay) {
    ForEachPicture(*this, [delay](SpriteRenderer& s) {
        SetAlpha(s, 0);
        TweenAlpha(s, 1, 0.3f).SetDelay(delay).SetEase(Ease::Linear);
    });
}

void WKButtonUpDownIcon::RunHideWithAlphaAnim(float delay) {
    ForEachPicture(*this, [delay](SpriteRenderer& s) {
        // A show fade may still be running or waiting for its delay; it is removed so that it
        // cannot work against the hide.
        Tweens().Kill(s);
        TweenAlpha(s, 0, 0.2f).SetDelay(delay);
    });
}

void WKButtonUpDownIcon::SetZeroAlpha() {
    ForEachPicture(*this, [](SpriteRenderer& s) { SetAlpha(s, 0); });
}

// Changes the look only: input stays enabled and the button still takes touches.
void WKButtonUpDownIcon::LockButton() {
    ForEachPicture(*this, [](SpriteRenderer& s) {
        // Running tweens are finished first, otherwise a fade in progress would overwrite the 0.3.
        Tweens().Complete(s);
        SetAlpha(s, 0.3f);
    });
}

}  // namespace stackora
