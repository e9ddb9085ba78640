/*
 * Fits a label to a width by setting its scale from its measured text width.
 */
#include "game/gameplay/ShrinkToWidth.h"

#include "engine/render/TextLabel.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

void ShrinkToWidth(TextLabel& label, float maxWidth) {
    float width = label.GetPreferredWidth();
    if (width <= maxWidth) return;
    Transform& t = label.GetTransform();
    // 400 wide with a limit of 300 gives 0.75.
    float scale = maxWidth / width;
    t.SetLocalScale({scale, scale, t.GetLocalScale().z});
}

}  // namespace stackora
