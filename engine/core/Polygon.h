#pragma once
// Simple polygons (no self-intersections), possibly concave: area, triangulation
// and a split into convex pieces, for filled meshes and for physics.

#include <vector>

#include "engine/core/Math.h"

namespace stackora {

// Positive for counter-clockwise point order.
float SignedArea(const std::vector<Vec2>& polygon);

// Triangles as index triples into `polygon` (ear clipping); empty for fewer than 3 points.
std::vector<int> Triangulate(const std::vector<Vec2>& polygon);

// Convex pieces of at most `maxVertices` points each, counter-clockwise, covering the
// polygon exactly (triangles merged across shared edges while they stay convex).
std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& polygon, int maxVertices = 8);

}  // namespace stackora
