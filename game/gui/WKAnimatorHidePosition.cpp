/*
 * Starts one local move from wherever the object stands, so no start position is set.
 */
#include "game/gui/WKAnimatorHidePosition.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorHidePosition, WKHideGuiTweenBase, FIELD(delay), FIELD(duration), FIELD(endPositionX),
                   FIELD(endPositionY), FIELD(ease));

void WKAnimatorHidePosition::Run() {
    Transform& t = GetTransform();
    // The current z is also the target z, so the slide stays at one depth.
    Tweens().MoveLocal(t, {endPositionX, endPositionY, t.GetLocalPosition().z}, duration).SetDelay(delay).SetEase(ease);
}

}  // namespace stackora
