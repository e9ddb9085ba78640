/*
 * Cuts a polygon into triangles and joins those into larger convex pieces, working on indices into
 * the caller's points. Triangulate first cleans the outline and then turns it counter-clockwise by
 * the sign of SignedArea; the corner and inside tests rely on that order. It clips one ear at a
 * time until three corners remain. ConvexPieces takes those triangles and greedily merges
 * neighbours, looking up coordinates only to test convexity and to build its output.
 */
#include "engine/core/Polygon.h"

#include <algorithm>

namespace stackora {

namespace {

// Twice the signed area of the triangle o, a, b: positive for a left turn at a. (0, 0), (1, 0),
// (1, 1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Counter-clockwise triangle; points on an edge count as inside so that
    // collinear neighbours never make a bad ear.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Drops repeated points and points on a straight line between their neighbours.
std::vector<int> CleanIndices(const std::vector<Vec2>& poly) {
    std::vector<int> idx;
    for (int i = 0; i < static_cast<int>(poly.size()); ++i)
        if (idx.empty() || !(poly[idx.back()] == poly[i])) idx.push_back(i);
    // An outline closed by repeating its first point would otherwise keep that point twice.
    if (idx.size() > 1 && poly[idx.front()] == poly[idx.back()]) idx.pop_back();
    bool changed = true;
    while (changed && idx.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            Vec2 a = poly[idx[(i + idx.size() - 1) % idx.size()]], b = poly[idx[i]], c = poly[idx[(i + 1) % idx.size()]];
            // Cross equals |c - a| times the distance of b from the line through a and c, so a
            // limit that grows with |c - a| squared follows the size of the shape. The max keeps a
            // floor of 1e-6 for short spans. In (0, 0), (1, 0), (2, 0), (2, 2) the point (1, 0) is
            // dropped.
            if (std::abs(Cross(a, b, c)) < 1e-6f * std::max(1.0f, (c - a).LengthSquared())) {
                idx.erase(idx.begin() + i);
                changed = true;
                // Removal gives both neighbours a new corner and shifts the positions, so the scan
                // starts over.
                break;
            }
        }
    }
    return idx;
}

bool IsConvex(const std::vector<Vec2>& pts) {
    size_t n = pts.size();
    // Expects counter-clockwise order. The small negative limit lets straight joins and rounding
    // errors pass.
    for (size_t i = 0; i < n; ++i)
        if (Cross(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]) < -1e-4f) return false;
    return true;
}

}  // namespace

float SignedArea(const std::vector<Vec2>& polygon) {
    float area = 0;
    // Shoelace sum, with the last point joined to the first. The unit square taken
    // counter-clockwise adds 0 + 1 + 1 + 0, so the area is 1.
    for (size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Vec2& a = polygon[i];
        const Vec2& b = polygon[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

std::vector<int> Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<int> result;
    std::vector<int> remaining = CleanIndices(polygon);
    if (remaining.size() < 3) return result;
    std::vector<Vec2> pts;
    for (int i : remaining) pts.push_back(polygon[i]);
    // Only the index list is reversed: results still refer to the caller's order, but each
    // triangle comes out counter-clockwise.
    if (SignedArea(pts) < 0) std::reverse(remaining.begin(), remaining.end());

    int guard = static_cast<int>(remaining.size()) * remaining.size() + 10;
    while (remaining.size() > 3 && guard-- > 0) {
        size_t n = remaining.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            int ia = remaining[(i + n - 1) % n], ib = remaining[i], ic = remaining[(i + 1) % n];
            Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            if (Cross(a, b, c) <= 0) continue;  // reflex corner
            bool blocked = false;
            for (size_t j = 0; j < n && !blocked; ++j) {
                int ij = remaining[j];
                if (ij == ia || ij == ib || ij == ic) continue;
                Vec2 p = polygon[ij];
                // An outline may visit the same position under two indices. Such a twin lies on
                // the triangle's border and would otherwise block the ear.
                if (p == a || p == b || p == c) continue;
                blocked = PointInTriangle(p, a, b, c);
            }
            if (blocked) continue;
            result.insert(result.end(), {ia, ib, ic});
            // Removing the tip joins a and c directly. Each cut takes one corner, so n corners
            // give n - 2 triangles when all cuts succeed.
            remaining.erase(remaining.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon; keep what was found
    }
    if (remaining.size() == 3) result.insert(result.end(), {remaining[0], remaining[1], remaining[2]});
    return result;
}

std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& polygon, int maxVertices) {
    std::vector<int> tris = Triangulate(polygon);
    // Each piece is a counter-clockwise ring of original indices.
    std::vector<std::vector<int>> pieces;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) pieces.push_back({tris[i], tris[i + 1], tris[i + 2]});

    auto points = [&](const std::vector<int>& ring) {
        std::vector<Vec2> out;
        for (int i : ring) out.push_back(polygon[i]);
        return out;
    };

    // Merge two pieces that share an edge while the union stays convex and small enough.
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t p = 0; p < pieces.size() && !merged; ++p) {
            for (size_t q = p + 1; q < pieces.size() && !merged; ++q) {
                auto& A = pieces[p];
                auto& B = pieces[q];
                // The two shared corners are counted once in the union: two triangles give 3 + 3 -
                // 2 = 4 points.
                if (static_cast<int>(A.size() + B.size()) - 2 > maxVertices) continue;
                for (size_t i = 0; i < A.size() && !merged; ++i) {
                    int u = A[i], v = A[(i + 1) % A.size()];
                    // B runs the shared edge the other way: v then u.
                    for (size_t j = 0; j < B.size(); ++j) {
                        if (B[j] != v || B[(j + 1) % B.size()] != u) continue;
                        // For A = {0, 1, 2} and B = {0, 2, 3} the shared edge has u = 2 and v = 0.
                        // A read from v gives 0, 1, 2, then B adds 3, so the ring is {0, 1, 2, 3}.
                        std::vector<int> ring;
                        for (size_t k = 0; k < A.size(); ++k) {
                            ring.push_back(A[(i + 1 + k) % A.size()]);  // from v around to u
                        }
                        // ring ends with u; append B's vertices after u up to before v.
                        for (size_t k = 2; k < B.size(); ++k) ring.push_back(B[(j + k) % B.size()]);
                        if (IsConvex(points(ring))) {
                            A = ring;
                            // q is greater than p, so erasing it leaves the reference A valid for
                            // the loop conditions still to run. Setting merged ends all these
                            // loops, and the search restarts with the new piece.
                            pieces.erase(pieces.begin() + q);
                            merged = true;
                        }
                        break;
                    }
                }
            }
        }
    }

    std::vector<std::vector<Vec2>> out;
    for (auto& ring : pieces) out.push_back(points(ring));
    return out;
}

}  // namespace stackora
