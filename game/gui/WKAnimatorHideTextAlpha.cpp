/*
 * Clears the label of competing animations and starts the fade in one call to Run.
 */
#include "game/gui/WKAnimatorHideTextAlpha.h"

#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ComponentTweens.h"
#include "game/gui/WKAnimatorShowTextColorBlinking.h"
#include "game/gui/WKAnimatorTextAlphaBlinker.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorHideTextAlpha, WKHideGuiTweenBase, FIELD(delay), FIELD(duration));

void WKAnimatorHideTextAlpha::Run() {
    if (TextLabel* label = Object().GetComponent<TextLabel>()) {
        // Has to come before TweenAlpha, since a kill afterwards would take the new fade with it.
        Tweens().Kill(*label);
        TweenAlpha(*label, 0, duration).SetDelay(delay).SetEase(Ease::Linear);
    } else {
        Log::Error(NOT_A_TEXT_ERROR);
    }
    // Gone before the next update, so nothing changes the label's colour afterwards.
    for (auto* blinker : Object().GetComponents<WKAnimatorShowTextColorBlinking>()) GetScene().Destroy(blinker);
    // Like the loop above, this runs even when no label was found, and it removes several blinkers
    // if the object has them.
    for (auto* blinker : Object().GetComponents<WKAnimatorTextAlphaBlinker>()) GetScene().Destroy(blinker);
}

}  // namespace stackora
