/*
 * Fades the text label of its object from `startAlpha` to `endAlpha` at an even pace; the start
 * value is set at once, so it holds through the delay.
 */
#include "game/gui/WKAnimatorShowTextAlpha.h"

#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorShowTextAlpha, WKShowGuiTweenBase, FIELD(startAlpha), FIELD(endAlpha), FIELD(delay),
                   FIELD(duration));

void WKAnimatorShowTextAlpha::Run() {
    TextLabel* label = Object().GetComponent<TextLabel>();
    // Without a label it logs an error and starts no tween.
    if (!label) {
        Log::Error(NOT_A_TEXT_ERROR);
        return;
    }
    SetAlpha(*label, startAlpha);
    TweenAlpha(*label, endAlpha, duration).SetDelay(delay).SetEase(Ease::Linear);
}

}  // namespace stackora
