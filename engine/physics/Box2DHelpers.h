#pragma once
// Conversions between the game's units and Box2D's metres, and small Box2D
// helpers (physics sources only).

#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

namespace stackora {

inline b2Vec2 ToMetres(Vec2 v) { return {v.x / UNITS_PER_METRE, v.y / UNITS_PER_METRE}; }
inline Vec2 ToUnits(const b2Vec2& v) { return {v.x * UNITS_PER_METRE, v.y * UNITS_PER_METRE}; }

// Wakes a body and whatever touches it, triggers included (Box2D itself wakes
// only the bodies of solid contacts it drops). Box2D updates contacts of awake
// bodies only: after fixtures are remade, a sleeping neighbour would otherwise
// meet them late, and see a fresh first touch.
inline void WakeTouching(b2Body& body) {
    body.SetAwake(true);
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
        if (edge->contact->IsTouching()) edge->other->SetAwake(true);
}

}  // namespace stackora
