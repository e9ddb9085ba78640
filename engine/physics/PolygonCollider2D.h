#pragma once
// A collider made of one or more closed paths of points in the object's local
// space. Paths may be concave; each is split into convex pieces of at most 8
// points (Box2D's limit), one fixture each.

#include <vector>

#include "engine/physics/Collider2D.h"

namespace stackora {

class PolygonCollider2D : public Collider2D {
public:
    int GetPathCount() const { return static_cast<int>(paths_.size()); }
    // The points of one path, as given; an empty list for a bad index.
    const std::vector<Vec2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vec2> points);
    void SetPaths(std::vector<std::vector<Vec2>> paths);
    // The first path (what the game reads as the shape's outline).
    const std::vector<Vec2>& GetPoints() const { return GetPath(0); }
    void SetPoints(std::vector<Vec2> points) { SetPaths({std::move(points)}); }

protected:
    const std::vector<std::vector<Vec2>>& LocalPieces() const override { return pieces_; }

private:
    void Split();

    std::vector<std::vector<Vec2>> paths_;
    std::vector<std::vector<Vec2>> pieces_;
};

}  // namespace stackora
