/*
 * Gives the tests a portrait-sized engine config, ready-made cameras and sprites, and a way to
 * check drawn pixels. The helpers attach a component to a new scene object and hand back a raw
 * pointer, which stays valid only while the scene keeps that object. On the reading side, a pixel
 * from Picture goes to Near for the check and to Describe for the failure text.
 */
#pragma once
// Shared by the rendering and text tests: an engine on the test pictures, objects with
// one renderer, and reading back pixels of a written screenshot.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/Scene.h"

namespace stackora::testing {

constexpr int SCREEN_W = 540;
constexpr int SCREEN_H = 960;
// Half the visible height of a 1000-unit-wide portrait screen.
constexpr float ORTHO_SIZE = 500.0f * SCREEN_H / SCREEN_W;

inline EngineConfig RenderConfig(VideoMode mode) {
    EngineConfig config;
    config.video = mode;
    config.width = SCREEN_W;
    config.height = SCREEN_H;
    // Tests that bring their own fonts.json insert their folder in front of these two.
    config.assetDirs = {STACKORA_TEST_ASSETS_DIR, STACKORA_ASSETS_DIR};
    return config;
}

inline Camera* AddCamera(Scene& scene, const char* name, uint32_t mask, float depth) {
    SceneObject* o = scene.CreateObject(name);
    auto* camera = o->AddComponent<Camera>();
    camera->SetOrthographicSize(ORTHO_SIZE);
    camera->SetCullingMask(mask);
    camera->SetDepth(depth);
    return camera;
}

inline SpriteRenderer* AddSprite(Scene& scene, const char* name, const std::string& picture, Vec3 position,
                                 Color color = Color::White(), SceneObject* parent = nullptr, int layer = 0) {
    SceneObject* o = scene.CreateObject(name, parent);
    o->SetLayer(layer);
    o->transform.SetLocalPosition(position);
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->SetPicture(picture);
    sprite->SetColor(color);
    return sprite;
}

// A PNG read back as RGBA bytes.
class Picture {
public:
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            // RGBA32 means bytes in the order R, G, B, A on every platform, which At relies on.
            // Conversion makes a new surface, so the loaded one is freed separately.
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    // The destructor frees the surface, so a copy would free it twice.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool Loaded() const { return surface_ != nullptr; }
    int Width() const { return surface_ ? surface_->w : 0; }
    int Height() const { return surface_ ? surface_->h : 0; }
    Color At(int x, int y) const {
        if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::Clear();
        // Rows are pitch bytes apart, which may be more than width times 4.
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    Color At(Vec2 pixel) const { return At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)); }

private:
    SDL_Surface* surface_ = nullptr;
};

// Alpha is not compared. The default tolerance lets each channel differ by up to 17 of 255 steps.
inline bool Near(Color a, Color b, float tolerance = 0.07f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

inline std::string Describe(Color c) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f, %.2f)", c.r, c.g, c.b, c.a);
    return buffer;
}

}  // namespace stackora::testing
