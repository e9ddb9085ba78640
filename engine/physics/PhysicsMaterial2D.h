#pragma once
// Surface of a collider: how much it grips and how much it bounces. Colliders
// share one material through a shared_ptr; a collider's own material wins over
// its body's. The values are read when a material is assigned.

namespace stackora {

struct PhysicsMaterial2D {
    float friction = 0.4f;    // Box2D mixes two frictions as sqrt(a * b)
    float bounciness = 0.0f;  // 0 = no bounce, 1 = full bounce; the larger of two wins
};

}  // namespace stackora
