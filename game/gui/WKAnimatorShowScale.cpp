/*
 * Sets the start scale before the tween, so the object waits out the delay at that size.
 */
#include "game/gui/WKAnimatorShowScale.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorShowScale, WKShowGuiTweenBase, FIELD(startScale), FIELD(endScale), FIELD(delay),
                   FIELD(duration), FIELD(ease));

void WKAnimatorShowScale::Run() {
    Transform& t = GetTransform();
    t.SetLocalScale({startScale, startScale, t.GetLocalScale().z});
    // The default ease, OutBack, overshoots: the scale passes `endScale` briefly before it
    // settles.
    Tweens().ScaleLocal(t, endScale, duration).SetDelay(delay).SetEase(ease);
}

}  // namespace stackora
