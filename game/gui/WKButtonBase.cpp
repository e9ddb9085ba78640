/*
 * Holds the hit box arithmetic, the click and the press cycle that the button kinds build on. A
 * kind supplies its box through GetHitBox and its pressed look through the `select` function,
 * while PressDown and PressUp decide when these are used. The kind keeps the pressed flag itself
 * and hands it to PressUp, so its `select` must update that flag.
 */
#include "game/gui/WKButtonBase.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/text_sound/Sounds.h"
#include "game/text_sound/WKSoundManager.h"

namespace stackora {

STACKORA_COMPONENT(WKButtonBase, WKGuiObject, FIELD(clickSound), FIELD(picWidth), FIELD(picHeight),
                   FIELD(hitZoneScaleX), FIELD(hitZoneScaleY));

// With bounds 100 wide, a hit zone scale of 1.2 and BoxScale::One, the half-width is 100 * 1.2 *
// 0.5 = 60. A missing picture gives no box, which InsideHitBox treats as a miss.
std::optional<WKHitBox> WKButtonBase::PictureBox(const SpriteRenderer* picture, BoxScale scale, float factor) const {
    if (!picture) return std::nullopt;
    Rect bounds = picture->GetBounds();
    Vec3 extra = scale == BoxScale::One ? Vec3{1, 1, 1} : picture->GetTransform().GetLocalScale();
    Vec2 half{bounds.Width() * hitZoneScaleX * extra.x * factor, bounds.Height() * hitZoneScaleY * extra.y * factor};
    return WKHitBox::Rectangle(GetTransform().GetPosition().XY(), half);
}

bool WKButtonBase::InsideHitBox(Vec2 pos) const {
    std::optional<WKHitBox> box = GetHitBox();
    return box && box->Contains(pos);
}

void WKButtonBase::ShowUpOrDown(SpriteRenderer* up, SpriteRenderer* down, bool pressed) {
    if (down) down->Object().SetActive(pressed);
    if (up) up->Object().SetActive(!pressed);
}

bool WKButtonBase::Usable() const { return inputEnabled && IsEnabled() && Object().ActiveInHierarchy(); }

void WKButtonBase::PlayClick() {
    if (WKSoundManager* sound = WKSoundManager::GetInstance()) sound->PlaySound(Sounds::CLICK, 1);
}

void WKButtonBase::InvokeCallback() {
    if (!callback) return;
    auto action = callback;  // the callback may replace itself
    action();
}

// The callback is checked before the sound, so a button with no handler stays silent.
void WKButtonBase::ClickAndCall() {
    if (!callback) return;
    PlayClick();
    InvokeCallback();
}

bool WKButtonBase::PressDown(Vec2 pos, const std::function<void(bool)>& select) {
    if (!HitTestSmart(pos)) return false;
    select(true);
    return true;
}

// Returns true just when the button fired. The hit test runs again here, so a kind that tests
// Usable also cancels if it was disabled during the press.
bool WKButtonBase::PressUp(Vec2 pos, bool selected, const std::function<void(bool)>& select,
                           const std::function<void()>& afterFire) {
    if (!selected) return false;
    if (!HitTestSmart(pos)) {  // dragged off: cancelled
        select(false);
        return false;
    }
    // The callback runs before `afterFire`, so it still sees the old setting of a toggle;
    // `afterFire` runs even without a callback.
    ClickAndCall();
    if (afterFire) afterFire();
    select(false);
    return true;
}

}  // namespace stackora
