#include "engine/render/Canvas.h"

#include "engine/scene/SceneObject.h"

namespace stackora {

float Canvas::DepthOffset() const {
    Camera* camera = worldCamera_.Get();
    if (!camera) return 0;
    return camera->GetTransform().WorldZ() + planeDistance_ - GetTransform().WorldZ();
}

}  // namespace stackora
