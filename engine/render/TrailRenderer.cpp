/*
 * Records world positions with their ages and draws them as a strip that narrows or widens and
 * fades with age. LateUpdate ages, drops and adds points and notes the live position as the head;
 * CollectPoints joins the two for counting and drawing. The points are already in world space, so
 * Draw applies no transform.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/render/DrawContext.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

void TrailRenderer::Clear() {
    points_.clear();
    hasHead_ = false;
    InvalidateBounds();
}

int TrailRenderer::PointCount() const {
    std::vector<Point> all;
    CollectPoints(all);
    return static_cast<int>(all.size());
}

void TrailRenderer::LateUpdate(float dt) {
    for (Point& p : points_) p.age += dt;
    // Expiry comes before the distance test, so once the last point has gone a new one is laid
    // even if the object stands still.
    std::erase_if(points_, [&](const Point& p) { return p.age >= time_; });
    Vec2 here = GetTransform().GetPosition().XY();
    // With a minimum of 5, two moves of 3 in a line lay one point, after the second. The head
    // covers the gap in between.
    if (points_.empty() || Vec2::Distance(here, points_.back().position) >= minVertexDistance_)
        points_.push_back({here, 0});
    head_ = here;
    hasHead_ = true;
    InvalidateBounds();
}

void TrailRenderer::CollectPoints(std::vector<Point>& out) const {
    out.assign(points_.begin(), points_.end());
    // A head lying on the newest point is left out, as it would add a segment of no length.
    if (hasHead_ && (out.empty() || out.back().position != head_)) out.push_back({head_, 0});
}

Rect TrailRenderer::ComputeBounds() const {
    // Runs every frame the trail moves: read the points in place rather than collect them.
    Rect r = Rect::Empty();
    for (const Point& p : points_) r.Encapsulate(p.position);
    if (hasHead_) r.Encapsulate(head_);
    if (points_.empty() && !hasHead_) {
        r.Encapsulate(GetTransform().GetPosition().XY());
        return r;
    }
    // The strip reaches half its width to either side of the path, so widths of 20 and 0 need a
    // pad of 10.
    float pad = std::max(startWidth_, endWidth_) * 0.5f;
    return {r.xMin - pad, r.yMin - pad, r.xMax + pad, r.yMax + pad};
}

void TrailRenderer::Draw(DrawContext& context) {
    CollectPoints(scratch_);
    const std::vector<Point>& pts = scratch_;
    if (pts.size() < 2 || !(time_ > 0)) return;
    Color color = GetMaterialColor();
    context.BeginShape(nullptr, GetBlendMode());
    int n = static_cast<int>(pts.size());
    for (int i = 0; i < n; ++i) {
        // The strip's side at a point is square to the path through its neighbours.
        Vec2 along = pts[std::min(i + 1, n - 1)].position - pts[std::max(i - 1, 0)].position;
        float length = along.Length();
        // Neighbours can coincide when the path doubles back; a fixed direction then avoids
        // dividing by zero.
        Vec2 side = length > 0 ? Vec2{-along.y / length, along.x / length} : Vec2{0, 1};
        float t = Clamp01(pts[i].age / time_);
        // At a quarter of its lifetime, a point with widths 20 to 0 is 15 wide and keeps three
        // quarters of the alpha.
        float halfWidth = Lerp(startWidth_, endWidth_, t) * 0.5f;
        Color c = color.WithAlpha(color.a * (1 - t));
        context.Vertex(pts[i].position + side * halfWidth, c);
        context.Vertex(pts[i].position - side * halfWidth, c);
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1, so i = 1 joins 0, 1, 3 and 0, 3, 2.
            int a = 2 * (i - 1);
            context.Triangle(a, a + 1, a + 3);
            context.Triangle(a, a + 3, a + 2);
        }
    }
    context.EndShape();
}

}  // namespace stackora
