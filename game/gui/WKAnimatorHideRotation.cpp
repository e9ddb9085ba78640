/*
 * Starts a single rotation tween on the object's transform.
 */
#include "game/gui/WKAnimatorHideRotation.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorHideRotation, WKHideGuiTweenBase, FIELD(endRotation), FIELD(delay), FIELD(duration),
                   FIELD(ease));

void WKAnimatorHideRotation::Run() {
    // Relative, so the angle is added to the current one; as an absolute target, 360 would be the
    // same pose as 0.
    Tweens().RotateLocal(GetTransform(), endRotation, duration).SetRelative().SetDelay(delay).SetEase(ease);
}

}  // namespace stackora
