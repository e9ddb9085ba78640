#pragma once
// The area in which a button takes touches, in virtual-screen units: a rectangle
// whose edges are outside, or a circle whose edge is inside.

#include "engine/core/Math.h"

namespace stackora {

struct WKHitBox {
    Vec2 centre;
    // Half the width and height; for a circle both are its radius.
    Vec2 halfSize;
    bool round = false;

    static WKHitBox Rectangle(Vec2 centre, Vec2 halfSize) { return {centre, halfSize, false}; }
    static WKHitBox Circle(Vec2 centre, float radius) { return {centre, {radius, radius}, true}; }

    // The rectangle, or the square around the circle.
    Rect Bounds() const {
        return {centre.x - halfSize.x, centre.y - halfSize.y, centre.x + halfSize.x, centre.y + halfSize.y};
    }
    bool Contains(Vec2 pos) const {
        if (round) return (pos - centre).LengthSquared() <= halfSize.x * halfSize.x;
        return pos.x > centre.x - halfSize.x && pos.x < centre.x + halfSize.x && pos.y > centre.y - halfSize.y &&
               pos.y < centre.y + halfSize.y;
    }
};

}  // namespace stackora
