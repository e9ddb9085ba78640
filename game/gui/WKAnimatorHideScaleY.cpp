/*
 * Tweens the vertical scale alone and sets no start value, so the object folds from its present
 * height and keeps its width.
 */
#include "game/gui/WKAnimatorHideScaleY.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorHideScaleY, WKHideGuiTweenBase, FIELD(endScaleY), FIELD(delay), FIELD(duration),
                   FIELD(ease));

void WKAnimatorHideScaleY::Run() {
    Tweens().ScaleLocalY(GetTransform(), endScaleY, duration).SetDelay(delay).SetEase(ease);
}

}  // namespace stackora
