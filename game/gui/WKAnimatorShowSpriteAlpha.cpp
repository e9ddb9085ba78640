/*
 * Sets the start alpha before the tween, so the sprite doesn't show at its old alpha during the
 * delay.
 */
#include "game/gui/WKAnimatorShowSpriteAlpha.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorShowSpriteAlpha, WKShowGuiTweenBase, FIELD(startAlpha), FIELD(endAlpha), FIELD(delay),
                   FIELD(duration));

void WKAnimatorShowSpriteAlpha::Run() {
    SpriteRenderer* sprite = Object().GetComponent<SpriteRenderer>();
    if (!sprite) {
        Log::Error(NOT_A_SPRITE_ERROR);
        return;
    }
    SetAlpha(*sprite, startAlpha);
    // Linear: with the defaults, 0.15 s after the delay the alpha is 0.5.
    TweenAlpha(*sprite, endAlpha, duration).SetDelay(delay).SetEase(Ease::Linear);
}

}  // namespace stackora
