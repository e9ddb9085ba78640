#pragma once
// What a renderer component gets while it draws: the camera's view, its pictures and
// fonts, and shapes given in world units that land in the frame's draw list as pixels.

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImageCache.h"
#include "engine/render/TextTextureCache.h"

namespace stackora {

class FontSystem;

class DrawContext {
public:
    DrawContext(const CameraView& view, DrawList& list, SDL_Renderer* sdl, ImageCache& images,
                TextTextureCache& texts, FontSystem& fonts)
        : view_(view), list_(list), sdl_(sdl), images_(images), texts_(texts), fonts_(fonts) {}

    const CameraView& View() const { return view_; }
    // False in the null video mode: no textures exist, shapes are only counted.
    bool HasPixels() const { return sdl_ != nullptr; }
    FontSystem& Fonts() { return fonts_; }
    ImageCache::Texture Picture(std::string_view name, float pixelsPerUnit,
                                ImageCache::Motion motion = ImageCache::Motion::Settled) {
        return images_.Get(sdl_, name, pixelsPerUnit, motion);
    }
    // The same through a reference the caller keeps (found again when it is another cache's).
    ImageCache::Texture Picture(std::string_view name, ImageCache::PictureRef& known, float pixelsPerUnit,
                                ImageCache::Motion motion) {
        known = images_.Find(name, known);
        return images_.Get(sdl_, known, pixelsPerUnit, motion);
    }
    // Pixels per unit of something drawn at scale 1 on this screen: scale steps count from it.
    float BaseScale() const { return images_.BaseScale(); }
    TextTextureCache::Texture Text(TTF_Font* face, const std::string& utf8) { return texts_.Get(sdl_, face, utf8); }

    void BeginShape(SDL_Texture* texture, BlendMode blend) { list_.BeginShape(texture, blend); }
    int Vertex(Vec2 world, Color color, Vec2 uv = {}) {
        return list_.AddVertex(view_.worldToPixel.Apply(world), color, uv);
    }
    void Triangle(int a, int b, int c) { list_.AddTriangle(a, b, c); }
    void EndShape() { list_.EndShape(); }

private:
    const CameraView& view_;
    DrawList& list_;
    SDL_Renderer* sdl_;
    ImageCache& images_;
    TextTextureCache& texts_;
    FontSystem& fonts_;
};

}  // namespace stackora
