#pragma once
// A sparkle: constructing a BlinkEffect makes a "blink_coin" under `layer` at local
// `pos` that grows to `scale` while it fades in to a soft 0.3 alpha, then shrinks and
// fades out, turning half a turn over its 0.6 s life; then its picture is removed (the
// empty object stays under `layer`). The scene owns the sparkle and the tweens run it,
// so the BlinkEffect itself may be dropped at once.

#include "engine/core/Math.h"

namespace stackora {

class Transform;

class BlinkEffect {
public:
    BlinkEffect(Transform& layer, Vec3 pos, float scale);
};

}  // namespace stackora
