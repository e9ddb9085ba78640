#pragma once
// What a collision callback and Collider2D::GetContacts report. Pointers are
// valid for the rest of the frame phase (destroys are deferred); keep a Ref
// to hold on to a collider longer.

#include <vector>

#include "engine/core/Math.h"

namespace stackora {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;                            // world position, units
    Vec2 normal;                           // unit length, from the other collider towards this one
    float separation = 0;                  // units; negative while the shapes overlap
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* otherRigidbody = nullptr; // null for a collider without a body
};

struct Collision {
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;  // null for a collider without a body
    Collider2D* thisCollider = nullptr;
    // Every touching point between the two colliders, after the step.
    std::vector<ContactPoint2D> contacts;
    // This body's velocity minus the other's, both as they were before the step
    // (units/s): the impact speed, not the speed left after the bodies met.
    Vec2 relativeVelocity;
};

}  // namespace stackora
