/*
 * Marks a canvas with its render role and computes the depth shift for its subtree.
 */
#include "engine/render/Canvas.h"

#include "engine/render/RenderRole.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

Canvas::Canvas() { SetRole(static_cast<uint8_t>(RenderRole::Canvas)); }

float Canvas::DepthOffset() const {
    Camera* camera = worldCamera_.Get();
    if (!camera) return 0;
    // Camera z -20, distance 10 and canvas z 5 give -20 + 10 - 5 = -15.
    return camera->GetTransform().WorldZ() + planeDistance_ - GetTransform().WorldZ();
}

}  // namespace stackora
