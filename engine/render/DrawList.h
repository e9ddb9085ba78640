#pragma once
// One frame's drawing, in order: screen clears and shapes of triangles in pixels,
// each shape with one texture (or none) and one blending. The null video mode builds
// it just the same and draws nothing; the others hand it to SDL_RenderGeometry.

#include <SDL2/SDL_render.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"

namespace stackora {

struct DrawCommand {
    bool clear = false;
    Color clearColor;
    SDL_Texture* texture = nullptr;
    BlendMode blend = BlendMode::Normal;
    int firstIndex = 0;
    int indexCount = 0;
};

class DrawList {
public:
    void Reset();
    void AddClear(Color color);

    void BeginShape(SDL_Texture* texture, BlendMode blend);
    // Returns the vertex's index within the current shape.
    int AddVertex(Vec2 pixel, Color color, Vec2 uv = {});
    void AddTriangle(int a, int b, int c);
    // A shape without triangles leaves nothing behind.
    void EndShape();

    const std::vector<SDL_Vertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    // Shapes in the list: one SDL_RenderGeometry call each.
    int GeometryCount() const { return geometryCount_; }

    // Draws the list onto an SDL renderer.
    void Submit(SDL_Renderer* renderer) const;

private:
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawCommand> commands_;
    DrawCommand shape_;
    int shapeBase_ = 0;
    int geometryCount_ = 0;
};

}  // namespace stackora
