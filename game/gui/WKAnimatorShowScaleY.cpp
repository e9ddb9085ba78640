/*
 * Folds the object before the tween starts, so it stays folded through the delay.
 */
#include "game/gui/WKAnimatorShowScaleY.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorShowScaleY, WKShowGuiTweenBase, FIELD(startScaleY), FIELD(endScaleY), FIELD(delay),
                   FIELD(duration), FIELD(ease));

void WKAnimatorShowScaleY::Run() {
    Transform& t = GetTransform();
    Vec3 s = t.GetLocalScale();
    t.SetLocalScale({s.x, startScaleY, s.z});
    // With the default OutBack ease the height passes `endScaleY` for a moment and then comes back
    // to it.
    Tweens().ScaleLocalY(t, endScaleY, duration).SetDelay(delay).SetEase(ease);
}

}  // namespace stackora
