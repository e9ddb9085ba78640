/*
 * Moves a transform along a straight line in local space and adds a hop height to y on the way.
 * The TweenManager calls ReadStart once, before the first Apply, which fixes both ends of the
 * line.
 */
#include "engine/tween/JumpTween.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

namespace {
int CheckedJumps(int jumps) {
    if (jumps >= 1) return jumps;
    Log::Warning("jump tween of " + std::to_string(jumps) + " jumps; making one");
    return 1;
}

// Height above the straight path at eased progress `p`: a parabola per hop.
float HopHeight(float p, float power, int jumps) {
    // An overshooting curve can leave the range 0 to 1; the object then stays on the straight
    // line.
    if (p <= 0 || p >= 1) return 0;
    float hops = p * static_cast<float>(jumps);
    // With 2 jumps, p = 0.25 gives u = 0.5 and the full power, and p = 0.5 gives u = 0, a landing.
    float u = hops - std::floor(hops);  // progress within the current hop
    return power * 4 * u * (1 - u);
}
}  // namespace

JumpTween::JumpTween(Transform& target, Vec3 end, float power, int jumps, float duration)
    : Tween(&target, target.Object(), nullptr, duration), target_(target), end_(end), amount_(end), power_(power),
      jumps_(CheckedJumps(jumps)) {}

void JumpTween::ReadStart() {
    start_ = target_.GetLocalPosition();
    if (relative_) end_ = start_ + amount_;
}

void JumpTween::Apply(float eased, bool atEnd) {
    if (atEnd) {
        target_.SetLocalPosition(end_);
        return;
    }
    Vec3 p = Lerp(start_, end_, eased);
    p.y += HopHeight(eased, power_, jumps_);
    target_.SetLocalPosition(p);
}

}  // namespace stackora
