/*
 * Scales a picture evenly to the largest size that fits a box, enlarging small ones too.
 */
#include "game/gui/PictureFit.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace stackora {

void FitPictureInto(SpriteRenderer& sprite, Vec2 box) {
    Vec2 size = sprite.GetSize();
    if (size.x <= 0 || size.y <= 0) return;
    // A 200x100 picture in a 100x100 box gets 0.5.
    float factor = std::min(box.x / size.x, box.y / size.y);
    Transform& t = sprite.GetTransform();
    t.SetLocalScale({factor, factor, t.GetLocalScale().z});
}

}  // namespace stackora
