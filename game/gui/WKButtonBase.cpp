#include "game/gui/WKButtonBase.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/text_sound/Sounds.h"
#include "game/text_sound/WKSoundManager.h"

namespace stackora {

STACKORA_COMPONENT(WKButtonBase, WKGuiObject, FIELD(clickSound), FIELD(picWidth), FIELD(picHeight),
                   FIELD(hitZoneScaleX), FIELD(hitZoneScaleY));

Rect WKButtonBase::BoxAround(const SpriteRenderer& picture, Vec2 extra, float factor) const {
    Rect bounds = picture.GetBounds();
    float halfW = bounds.Width() * hitZoneScaleX * extra.x * factor;
    float halfH = bounds.Height() * hitZoneScaleY * extra.y * factor;
    Vec2 centre = GetTransform().GetPosition().XY();
    return {centre.x - halfW, centre.y - halfH, centre.x + halfW, centre.y + halfH};
}

bool WKButtonBase::InsideBox(Vec2 pos, const SpriteRenderer& picture, Vec2 extra, float factor) const {
    Rect box = BoxAround(picture, extra, factor);
    return pos.x > box.xMin && pos.x < box.xMax && pos.y > box.yMin && pos.y < box.yMax;
}

bool WKButtonBase::Usable() const { return inputEnabled && IsEnabled() && Object().ActiveInHierarchy(); }

void WKButtonBase::ClickAndCall() {
    if (!callback) return;
    if (WKSoundManager* sound = WKSoundManager::GetInstance()) sound->PlaySound(Sounds::CLICK, 1);
    auto action = callback;  // the callback may replace itself
    action();
}

}  // namespace stackora
