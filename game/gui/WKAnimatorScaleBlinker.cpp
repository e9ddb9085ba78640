/*
 * Counts the delay down first, then writes a sine around 1 to all three axes each frame.
 */
#include "game/gui/WKAnimatorScaleBlinker.h"

#include <cmath>

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorScaleBlinker, WKShowGuiTweenBase, FIELD(liveTime), FIELD(delay), FIELD(speed),
                   FIELD(offset));

void WKAnimatorScaleBlinker::Update(float dt) {
    if (delay > 0) {
        delay -= dt;
        return;
    }
    // `liveTime` stands still during the delay, so from its default of 0 the swing starts at
    // exactly 1.
    float scale = 1 + std::sin(liveTime * speed) * offset;
    GetTransform().SetLocalScale({scale, scale, scale});
    liveTime += dt;
}

}  // namespace stackora
