/*
 * Keeps two icons in step with the saved night mode. Init shows the icon that matches the setting,
 * and from then on ToggleNightMode flips the setting and both icons together. curIcon has to
 * follow each swap, because the hit box and the fades work on it alone.
 */
#include "game/gui/WKButtonLight.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"
#include "game/progression/GameData.h"

namespace stackora {

STACKORA_COMPONENT(WKButtonLight, WKButtonBase, FIELD(iconNightMode), FIELD(iconDayMode));

void WKButtonLight::Init() {
    for (SpriteRenderer* icon : {iconNightMode.Get(), iconDayMode.Get()}) {
        if (!icon) continue;
        Vec3 p = icon->GetTransform().GetLocalPosition();
        // Moves the icon relative to its present depth, so each call of Init shifts it by another
        // 0.01.
        icon->GetTransform().SetLocalPosition({p.x, p.y, p.z - 0.01f});
    }
    bool night = GameData::GetInstance().IsNightMode();
    curIcon = night ? iconNightMode : iconDayMode;
    if (iconDayMode) iconDayMode->Object().SetActive(!night);
    if (iconNightMode) iconNightMode->Object().SetActive(night);
}

std::optional<WKHitBox> WKButtonLight::GetHitBox() const {
    return PictureBox(curIcon.Get(), BoxScale::PictureLocalScale);
}

bool WKButtonLight::OnMouseDown(Vec2 pos) {
    if (!HitTestSmart(pos)) return false;
    // The callback runs inside this call, ahead of the click; unlike ClickAndCall, the click
    // sounds even when no callback is set.
    ToggleNightMode();
    PlayClick();
    return true;
}

void WKButtonLight::ToggleNightMode() {
    GameData& data = GameData::GetInstance();
    data.SetNightMode(!data.IsNightMode());
    // Inverts each icon's own active flag, which relies on Init having left one on and the other
    // off.
    for (SpriteRenderer* icon : {iconDayMode.Get(), iconNightMode.Get()})
        if (icon) icon->Object().SetActive(!icon->Object().ActiveSelf());
    curIcon = iconDayMode && iconDayMode->Object().ActiveSelf() ? iconDayMode : iconNightMode;
    InvokeCallback();
}

void WKButtonLight::RunShowWithAlphaAnim(float delay) {
    if (!curIcon) return;
    curIcon->SetColor({1, 1, 1, 0});
    TweenAlpha(*curIcon, 1, 0.3f).SetDelay(delay);
}

// Starts 0.1 s after the given delay: a delay of 0.2 fades from 0.3 to 0.6 s.
void WKButtonLight::RunHideWithAlphaAnim(float delay) {
    if (curIcon) TweenAlpha(*curIcon, 0, 0.3f).SetDelay(delay + 0.1f);
}

}  // namespace stackora
