#pragma once
// A hop along to an end position: the object moves to its end (local) position
// along the tween's easing while it bounces `jumps` times, each hop a parabola
// `power` units high that lands on the straight line from start to end. Made with
// TweenManager::JumpLocal.

#include "engine/tween/Tween.h"

namespace stackora {

class Transform;

class JumpTween final : public Tween {
public:
    JumpTween(Transform& target, Vec3 end, float power, int jumps, float duration);

private:
    void ReadStart() override;
    void Apply(float eased, bool atEnd) override;

    Transform& target_;
    Vec3 start_{};
    Vec3 end_;
    Vec3 amount_;  // the end, or what a relative jump adds to the start
    float power_;
    int jumps_;
};

}  // namespace stackora
