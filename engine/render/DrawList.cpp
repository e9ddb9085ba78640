/*
 * Collects a frame's triangles in one shared vertex array and one index array, with a command for
 * each clear or finished shape. A shape is built by BeginShape, then its vertices and triangles,
 * then EndShape, which alone records it, so shapes cannot nest. Submit replays the commands in
 * order and leaves the list intact, so a frame can be drawn again. Textures are borrowed and must
 * outlive the last Submit.
 */
#include "engine/render/DrawList.h"

#include <SDL2/SDL.h>

namespace stackora {

namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
SDL_BlendMode ToSdl(BlendMode mode) { return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }
}  // namespace

void DrawList::Reset() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    geometryCount_ = 0;
}

void DrawList::AddClear(Color color) {
    DrawCommand command;
    command.clear = true;
    command.clearColor = color;
    commands_.push_back(command);
}

void DrawList::BeginShape(SDL_Texture* texture, BlendMode blend) {
    shape_ = DrawCommand{};
    shape_.texture = texture;
    shape_.blend = blend;
    shape_.firstIndex = static_cast<int>(indices_.size());
    shapeBase_ = static_cast<int>(vertices_.size());
}

int DrawList::AddVertex(Vec2 pixel, Color color, Vec2 uv) {
    SDL_Vertex v;
    v.position = {pixel.x, pixel.y};
    v.color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    v.tex_coord = {uv.x, uv.y};
    vertices_.push_back(v);
    // With shapeBase_ 4 and six vertices stored, this returns 6 - 1 - 4 = 1; AddTriangle adds the
    // base back.
    return static_cast<int>(vertices_.size()) - 1 - shapeBase_;
}

void DrawList::AddTriangle(int a, int b, int c) {
    indices_.push_back(shapeBase_ + a);
    indices_.push_back(shapeBase_ + b);
    indices_.push_back(shapeBase_ + c);
}

void DrawList::EndShape() {
    shape_.indexCount = static_cast<int>(indices_.size()) - shape_.firstIndex;
    if (shape_.indexCount == 0) {
        // Vertices that no triangle uses are dropped, so the next shape starts at the same base.
        vertices_.resize(shapeBase_);
        return;
    }
    commands_.push_back(shape_);
    ++geometryCount_;
}

void DrawList::Submit(SDL_Renderer* renderer) const {
    for (const DrawCommand& command : commands_) {
        if (command.clear) {
            Color c = command.clearColor;
            SDL_SetRenderDrawColor(renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
            SDL_RenderClear(renderer);
            continue;
        }
        // Blending is state of the texture, and two shapes may share a texture with different
        // modes, so it is set before each draw.
        if (command.texture) SDL_SetTextureBlendMode(command.texture, ToSdl(command.blend));
        else SDL_SetRenderDrawBlendMode(renderer, ToSdl(command.blend));
        SDL_RenderGeometry(renderer, command.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data() + command.firstIndex, command.indexCount);
    }
}

}  // namespace stackora
