/*
 * Shifts y by half of H_DIFF from where the object stands, so a second Run would move it again.
 */
#include "game/gui/WKAnimatorHalfEdgeSticker.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/WKConstants.h"

namespace stackora {

STACKORA_COMPONENT(WKAnimatorHalfEdgeSticker, WKShowGuiTweenBase, FIELD(top));

void WKAnimatorHalfEdgeSticker::Run() {
    Vec3 p = GetTransform().GetLocalPosition();
    // An H_DIFF of 100 gives 50.
    float shift = WKConstants::H_DIFF / 2;
    p.y += top ? shift : -shift;
    GetTransform().SetLocalPosition(p);
}

}  // namespace stackora
