/*
 * Sets no start scale, so the object keeps its size through the delay and shrinks or grows from
 * there.
 */
#include "game/gui/WKAnimatorHideScale.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorHideScale, WKHideGuiTweenBase, FIELD(endScale), FIELD(delay), FIELD(duration),
                   FIELD(ease));

void WKAnimatorHideScale::Run() {
    Tweens().ScaleLocal(GetTransform(), endScale, duration).SetDelay(delay).SetEase(ease);
}

}  // namespace stackora
