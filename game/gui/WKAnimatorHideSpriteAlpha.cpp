/*
 * Sets no start alpha, so the sprite keeps the alpha it has through the delay and fades from
 * there.
 */
#include "game/gui/WKAnimatorHideSpriteAlpha.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorHideSpriteAlpha, WKHideGuiTweenBase, FIELD(delay), FIELD(duration), FIELD(endValue));

void WKAnimatorHideSpriteAlpha::Run() {
    SpriteRenderer* sprite = Object().GetComponent<SpriteRenderer>();
    // An object without a sprite gets an error in the log and no tween.
    if (!sprite) {
        Log::Error(NOT_A_SPRITE_ERROR);
        return;
    }
    TweenAlpha(*sprite, endValue, duration).SetDelay(delay).SetEase(Ease::Linear);
}

}  // namespace stackora
