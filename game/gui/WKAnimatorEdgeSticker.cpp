/*
 * Adds H_DIFF to the object's y for `top` and subtracts it otherwise, starting from the current
 * position, so a second Run would shift it again.
 */
#include "game/gui/WKAnimatorEdgeSticker.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/WKConstants.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorEdgeSticker, WKShowGuiTweenBase, FIELD(top));

void WKAnimatorEdgeSticker::Run() {
    Vec3 p = GetTransform().GetLocalPosition();
    p.y += top ? WKConstants::H_DIFF : -WKConstants::H_DIFF;
    GetTransform().SetLocalPosition(p);
}

}  // namespace stackora
