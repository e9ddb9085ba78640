#include "game/gui/WKButtonUpDownIcon.h"

#include "engine/app/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(WKButtonUpDownIcon, WKButtonBase, FIELD(stateUp), FIELD(stateDown), FIELD(icon));

namespace {
// The hit box is the up picture's size: half-size = bounds × 1 × 0.5.
constexpr Vec2 NO_EXTRA{1, 1};
constexpr float HALF = 0.5f;

template <class Fn>
void ForEachPicture(WKButtonUpDownIcon& button, Fn&& fn) {
    for (SpriteRenderer* s : {button.stateUp.Get(), button.stateDown.Get(), button.icon.Get()})
        if (s) fn(*s);
}
}  // namespace

void WKButtonUpDownIcon::Init() {
    if (SpriteRenderer* i = icon.Get()) {
        Vec3 p = i->GetTransform().GetLocalPosition();
        i->GetTransform().SetLocalPosition({p.x, p.y, -0.01f});
    }
    Select(false);
}

bool WKButtonUpDownIcon::HitTestSmart(Vec2 pos) {
    if (!Usable() || !stateUp) return false;
    return InsideBox(pos, *stateUp, NO_EXTRA, HALF);
}

std::optional<Rect> WKButtonUpDownIcon::HitBox() const {
    if (!stateUp) return std::nullopt;
    return BoxAround(*stateUp, NO_EXTRA, HALF);
}

void WKButtonUpDownIcon::Select(bool isSelected) {
    selected = isSelected;
    if (stateDown) stateDown->Object().SetActive(selected);
    if (stateUp) stateUp->Object().SetActive(!selected);
}

bool WKButtonUpDownIcon::OnMouseDown(Vec2 pos) {
    if (!HitTestSmart(pos)) return false;
    Select(true);
    return true;
}

bool WKButtonUpDownIcon::OnMouseUp(Vec2 pos) {
    if (!selected) return false;
    if (!HitTestSmart(pos)) {
        Select(false);
        return false;
    }
    ClickAndCall();
    Select(false);
    return true;
}

void WKButtonUpDownIcon::RunShowWithAlphaAnim(float delay) {
    ForEachPicture(*this, [delay](SpriteRenderer& s) {
        SetAlpha(s, 0);
        TweenAlpha(s, 1, 0.3f).SetDelay(delay).SetEase(Ease::Linear);
    });
}

void WKButtonUpDownIcon::RunHideWithAlphaAnim(float delay) {
    ForEachPicture(*this, [delay](SpriteRenderer& s) {
        Engine::Current().Tweens().Kill(s);
        TweenAlpha(s, 0, 0.2f).SetDelay(delay);
    });
}

void WKButtonUpDownIcon::SetZeroAlpha() {
    ForEachPicture(*this, [](SpriteRenderer& s) { SetAlpha(s, 0); });
}

void WKButtonUpDownIcon::LockButton() {
    ForEachPicture(*this, [](SpriteRenderer& s) {
        Engine::Current().Tweens().Complete(s);
        SetAlpha(s, 0.3f);
    });
}

}  // namespace stackora
