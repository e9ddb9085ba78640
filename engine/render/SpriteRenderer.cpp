/*
 * Draws a textured quad, a textured ring or a triangulated polygon, its vertices placed in the
 * world by the object's transform. A sprite holds a picture or a mesh, not both: setting one
 * clears the other together with the cached size and cache reference. Draw picks its path from
 * that state, and the picture path asks the context for a texture at the pixel scale the object
 * has now. Bounds come from the same local geometry and are invalidated when it changes.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Polygon.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

namespace {
// A progress of 0.5 takes 48 segments, so a segment spans at most 3.75 degrees however full the
// ring is.
constexpr int RING_SEGMENTS = 96;  // for a full turn
}

void SpriteRenderer::SetPicture(std::string name) {
    // Frame animations and night changers set the picture they show again and again.
    if (name == picture_ && mesh_.empty()) return;
    picture_ = std::move(name);
    // Size and cache reference belong to the old name; kept, they would size and draw the new
    // picture as the old one.
    pictureSize_.reset();
    pictureRef_ = {};
    mesh_.clear();
    meshTriangles_.clear();
    InvalidateBounds();
}

void SpriteRenderer::SetMesh(std::vector<Vec2> points) {
    mesh_ = std::move(points);
    // Indices into mesh_, three to a triangle. DrawMesh emits its vertices in the same order, so
    // they hold there unchanged.
    meshTriangles_ = Triangulate(mesh_);
    meshRect_ = Rect::Empty();
    for (Vec2 p : mesh_) meshRect_.Encapsulate(p);
    picture_.clear();
    pictureSize_.reset();
    pictureRef_ = {};
    InvalidateBounds();
}

Vec2 SpriteRenderer::GetSize() const {
    if (HasMesh()) return {meshRect_.Width(), meshRect_.Height()};
    // Looked up once and kept, the fallback size included, until SetPicture or SetMesh resets it.
    if (!pictureSize_) {
        Renderer* renderer = FindRenderer();
        std::optional<Vec2> size;
        if (renderer && !picture_.empty()) size = renderer->Images().PictureSize(picture_);
        pictureSize_ = size.value_or(ImageCache::DEFAULT_SIZE);
    }
    return *pictureSize_;
}

Rect SpriteRenderer::GetLocalRect() const {
    if (HasMesh()) return meshRect_;
    Vec2 half = GetSize() * 0.5f;
    return {-half.x, -half.y, half.x, half.y};
}

Rect SpriteRenderer::ComputeBounds() const {
    const Affine2D& m = GetTransform().LocalToWorld();
    if (!HasMesh()) return m.TransformRect(GetLocalRect());
    Rect r = Rect::Empty();
    // Each point is transformed, not the local rect, for a tighter box: a diamond reaching 1 unit
    // along both axes, turned 45 degrees, spans about 0.71 each way, while its turned rect would
    // span 1.41.
    for (Vec2 p : mesh_) r.Encapsulate(m.Apply(p));
    return r;
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (HasMesh()) DrawMesh(context);
    else if (!picture_.empty()) DrawPicture(context, drawMode_ == SpriteDrawMode::Ring);
}

void SpriteRenderer::DrawMesh(DrawContext& context) {
    const Affine2D& m = GetTransform().LocalToWorld();
    Color color = Multiply(color_, GetMaterialColor());
    context.BeginShape(nullptr, GetBlendMode());
    for (Vec2 p : mesh_) context.Vertex(m.Apply(p), color);
    for (size_t i = 0; i + 2 < meshTriangles_.size(); i += 3)
        context.Triangle(meshTriangles_[i], meshTriangles_[i + 1], meshTriangles_[i + 2]);
    context.EndShape();
}

void SpriteRenderer::DrawPicture(DrawContext& context, bool ring) {
    const Affine2D& m = GetTransform().LocalToWorld();
    Vec2 scale = m.LossyScale();
    float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    // A stretched picture (the aim band, as wide as the shape) is rasterised at its
    // smaller scale and stretched, so a new width costs no new picture.
    bool stretched = std::fabs(sx - sy) > 0.01f * std::max(sx, sy);
    // Scales of 4 and 1 rasterise at 1 and stretch; 1.005 and 1 differ by less than 1%, so the
    // larger is used.
    float drawScale = stretched ? std::min(sx, sy) : std::max(sx, sy);
    // Written as a negation so that NaN stops here as well as zero.
    if (!(drawScale > 0)) return;
    float pixelScale = context.View().pixelsPerUnit * drawScale;
    ImageCache::Motion motion = lastPixelScale_ == 0           ? ImageCache::Motion::New
                                : lastPixelScale_ == pixelScale ? ImageCache::Motion::Settled
                                                                : ImageCache::Motion::Moving;
    lastPixelScale_ = pixelScale;
    ImageCache::Texture texture = context.Picture(picture_, pictureRef_, pixelScale, motion);
    if (context.HasPixels() && !texture.texture) return;  // missing: logged by the cache, nothing drawn

    Color color = Multiply(color_, GetMaterialColor());
    Vec2 size = GetSize();
    // Texture rows run downwards while local y runs up.
    auto uvOf = [&](Vec2 local) { return Vec2{0.5f + local.x / size.x, 0.5f - local.y / size.y}; };
    context.BeginShape(texture.texture, GetBlendMode());
    if (!ring) {
        Vec2 half = size * 0.5f;
        // Clockwise from the top left; for a 100 x 100 picture that corner is (-50, 50) and gets
        // uv (0, 0).
        Vec2 corners[4] = {{-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
        for (Vec2 c : corners) context.Vertex(m.Apply(c), color, uvOf(c));
        context.Triangle(0, 1, 2);
        context.Triangle(0, 2, 3);
    } else {
        float progress = Clamp01(GetFloat(PROGRESS, 1));
        float outer = std::min(size.x, size.y) * 0.5f;
        float inner = outer * Clamp01(GetFloat(INNER_RADIUS, DEFAULT_INNER_RADIUS));
        int segments = static_cast<int>(std::ceil(RING_SEGMENTS * progress));
        // The test on progress keeps an empty ring from dividing by zero segments.
        for (int i = 0; i <= segments && progress > 0; ++i) {
            // Clockwise from the top: x = sin, y = cos.
            float angle = 2 * PI * progress * static_cast<float>(i) / static_cast<float>(segments);
            Vec2 dir{std::sin(angle), std::cos(angle)};
            context.Vertex(m.Apply(dir * outer), color, uvOf(dir * outer));
            context.Vertex(m.Apply(dir * inner), color, uvOf(dir * inner));
            if (i > 0) {
                // Every step adds an outer and an inner vertex, so step 1 joins 0 and 1 to 2 and
                // 3, as triangles 0, 2, 3 and 0, 3, 1.
                int o0 = 2 * (i - 1), i0 = o0 + 1, o1 = o0 + 2, i1 = o0 + 3;
                context.Triangle(o0, o1, i1);
                context.Triangle(o0, i1, i0);
            }
        }
    }
    context.EndShape();
}

}  // namespace stackora
