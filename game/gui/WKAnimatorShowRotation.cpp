/*
 * Sets the start angle first, because the tween counts from it.
 */
#include "game/gui/WKAnimatorShowRotation.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorShowRotation, WKShowGuiTweenBase, FIELD(startRotation), FIELD(endRotation), FIELD(delay),
                   FIELD(duration), FIELD(ease));

void WKAnimatorShowRotation::Run() {
    Transform& t = GetTransform();
    t.SetRotation(startRotation);
    // With a start of 90 and an `endRotation` of 360 the turn finishes at 450, the same pose as
    // 90.
    Tweens().RotateLocal(t, endRotation, duration).SetRelative().SetDelay(delay).SetEase(ease);
}

}  // namespace stackora
