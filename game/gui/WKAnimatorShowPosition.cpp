/*
 * Places the object before starting the move, so it waits out the delay at the start position and
 * not where it was laid out.
 */
#include "game/gui/WKAnimatorShowPosition.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ComponentTweens.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorShowPosition, WKShowGuiTweenBase, FIELD(delay), FIELD(duration), FIELD(startPositionX),
                   FIELD(startPositionY), FIELD(endPositionX), FIELD(endPositionY), FIELD(ease));

void WKAnimatorShowPosition::Run() {
    Transform& t = GetTransform();
    // Read once and used for both ends, so the depth stays constant.
    float z = t.GetLocalPosition().z;
    t.SetLocalPosition({startPositionX, startPositionY, z});
    Tweens().MoveLocal(t, {endPositionX, endPositionY, z}, duration).SetDelay(delay).SetEase(ease);
}

}  // namespace stackora
