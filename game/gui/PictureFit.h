#pragma once
// Scales a sprite uniformly so that its picture fits a box. The picture's own size
// counts, not its bounds on the screen, which may be growing in or sliding.

#include "engine/core/Math.h"

namespace stackora {

class SpriteRenderer;

// Local scale min(box.x / width, box.y / height) on the screen axes, depth kept;
// nothing for a picture without a size.
void FitPictureInto(SpriteRenderer& sprite, Vec2 box);

}  // namespace stackora
