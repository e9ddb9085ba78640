#pragma once
// A picture or a filled polygon, centred on its object. Pictures are named like
// "ui/button" (assets/sprites/ui/button.svg or .png) and are as large in units as the
// file says. The colour tints it (alpha included) and the material colour multiplies
// on top. In ring mode the picture shows only through an annulus filled clockwise
// from the top by the float "_Progress" (0..1), as wide as "_InnerRadius" leaves it.

#include <optional>
#include <string>
#include <vector>

#include "engine/render/ImageCache.h"
#include "engine/render/Renderable.h"
#include "engine/resources/EnumNames.h"

namespace stackora {

enum class SpriteDrawMode { Simple, Ring };
STACKORA_ENUM(SpriteDrawMode, {"simple", SpriteDrawMode::Simple}, {"ring", SpriteDrawMode::Ring});

class SpriteRenderer : public Renderable {
public:
    static constexpr std::string_view PROGRESS = "_Progress";
    // Inner radius of the ring as a share of the outer one.
    static constexpr std::string_view INNER_RADIUS = "_InnerRadius";
    static constexpr float DEFAULT_INNER_RADIUS = 0.75f;

    const std::string& GetPicture() const { return picture_; }
    void SetPicture(std::string name);
    // A filled polygon in local units, possibly concave; it replaces the picture.
    void SetMesh(std::vector<Vec2> points);
    const std::vector<Vec2>& GetMesh() const { return mesh_; }
    bool HasMesh() const { return !mesh_.empty(); }

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    SpriteDrawMode GetDrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }

    // The picture's size in units (a missing one counts as 100 x 100), or the mesh's extent.
    Vec2 GetSize() const;
    // The drawn area in local units.
    Rect GetLocalRect() const;

    void Draw(DrawContext& context) override;

protected:
    Rect ComputeBounds() const override;

private:
    void DrawPicture(DrawContext& context, bool ring);
    void DrawMesh(DrawContext& context);

    std::string picture_;
    mutable std::optional<Vec2> pictureSize_;
    // The picture's place in the cache that last drew it: no lookup by name each frame.
    ImageCache::PictureRef pictureRef_;
    std::vector<Vec2> mesh_;
    std::vector<int> meshTriangles_;
    Rect meshRect_;
    // The pixel scale of the last draw (0 before the first): tells the picture cache
    // whether a scale or zoom is moving.
    float lastPixelScale_ = 0;
    Color color_ = Color::White();
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
};

}  // namespace stackora
