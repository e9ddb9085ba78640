/*
 * Keeps the outlines as they were given and, beside them, the convex pieces that the collider's
 * shape is made from. A change to the paths runs Split, which rebuilds the pieces of all paths,
 * and only then ShapeChanged, because LocalPieces hands out whatever pieces_ holds at that moment.
 * A path that can't be used stays in paths_, so GetPath still returns it, but it adds no pieces.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Polygon.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

namespace {
// GetPath returns a reference, so the empty list must outlive the call.
const std::vector<Vec2> NO_POINTS;
}  // namespace

const std::vector<Vec2>& PolygonCollider2D::GetPath(int index) const {
    if (index >= 0 && index < GetPathCount()) return paths_[index];
    // Path 0 of a collider with no paths gives no warning: GetPoints asks for it even before a
    // shape is set.
    if (index != 0 || !paths_.empty())
        Log::Warning("PolygonCollider2D on '" + Object().Path() + "': no path " + std::to_string(index) + " (it has " +
                     std::to_string(paths_.size()) + ")");
    return NO_POINTS;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
    if (index < 0) {
        Log::Warning("PolygonCollider2D on '" + Object().Path() + "': path index " + std::to_string(index) +
                     " is negative; ignored");
        return;
    }
    // Setting path 3 when there is only path 0 leaves 1 and 2 as empty slots, which Split skips
    // silently.
    if (index >= GetPathCount()) paths_.resize(index + 1);
    paths_[index] = std::move(points);
    Split();
    ShapeChanged();
}

void PolygonCollider2D::SetPaths(std::vector<std::vector<Vec2>> paths) {
    paths_ = std::move(paths);
    Split();
    ShapeChanged();
}

void PolygonCollider2D::Split() {
    pieces_.clear();
    for (size_t i = 0; i < paths_.size(); ++i) {
        const std::vector<Vec2>& path = paths_[i];
        std::string where = "PolygonCollider2D on '" + Object().Path() + "': path " + std::to_string(i);
        if (path.empty()) continue;  // an unused slot
        if (path.size() < 3) {
            Log::Warning(where + " has " + std::to_string(path.size()) + " points, a shape needs 3; left out");
            continue;
        }
        // Tested before the split because a NaN would slip through the area check below:
        // comparisons with NaN are false.
        bool finite = true;
        for (Vec2 p : path) finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
        if (!finite) {
            Log::Warning(where + " has a point that is not a number; left out");
            continue;
        }
        std::vector<std::vector<Vec2>> pieces = ConvexPieces(path, b2_maxPolygonVertices);
        // The pieces of a simple polygon cover it exactly; a crossed outline loses area.
        float area = std::abs(SignedArea(path)), covered = 0;
        for (auto& piece : pieces) covered += std::abs(SignedArea(piece));
        // The tolerance is 1%: for an outline of 10000 square units, a difference above 100 warns.
        // The pieces are used either way.
        if (std::abs(covered - area) > 0.01f * area)
            Log::Warning(where + " crosses itself; its collision shape may be wrong");
        for (auto& piece : pieces) pieces_.push_back(std::move(piece));
    }
}

}  // namespace stackora
