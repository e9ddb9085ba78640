#pragma once
// Draws the scene through its cameras. Each frame it takes the scene's renderers and
// cameras in tree order (gathered again only when the scene's structure changed),
// then for every camera in increasing depth: clears if the camera clears, keeps the
// renderers on its layers whose cached bounds meet its view (found through an index
// that re-files only what moved), orders them far to near by depth (ties in tree
// order) and appends their triangles to the frame's draw list.
//
// Video modes: a window (accelerated, falling back to software; resizable, the
// portrait picture letterboxed and drawn at the real pixel size, see PixelScale), an
// offscreen software surface (headless screenshots), and null, which builds and sorts the same draw list but never makes a pixel.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/EngineConfig.h"
#include "engine/core/Math.h"
#include "engine/render/CullingIndex.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImageCache.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/TextTextureCache.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace stackora {

class Scene;
class SceneObject;
class FontSystem;
class AssetPaths;
class Renderable;
class Camera;

class Renderer {
public:
    Renderer(const EngineConfig& config, FontSystem& fonts, const AssetPaths& paths);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int PixelWidth() const { return width_; }
    int PixelHeight() const { return height_; }
    // True when this renderer owns a real window whose events must be polled.
    bool HasWindow() const { return window_ != nullptr; }
    // The program's window, owned by the renderer and valid while it lives; null without one.
    SDL_Window* Window() const { return window_; }
    // Real pixels per pixel of the game's screen: above 1 in a window that was made
    // larger, in full screen and on a high-density display; 1 offscreen and null.
    float PixelScale() const;
    // The point of the window (SDL's window coordinates, y down) in the game's screen
    // pixels (y down); letterbox bars lie outside 0..PixelWidth/PixelHeight.
    Vec2 WindowToScreen(Vec2 windowPoint) const;
    // The mode in use: a window that cannot open falls back to offscreen.
    VideoMode Mode() const { return mode_; }

    // A new size of the window's picture in pixels (a web page's canvas was resized),
    // with the same aspect ratio, so the screen layout holds. Pictures are rasterised
    // anew at the new scale. Only a window resizes: false, and nothing changes, otherwise.
    bool Resize(int width, int height);

    void Render(Scene& scene);
    // Writes the last frame as PNG (window and offscreen); false, logged, otherwise.
    bool SaveScreenshot(const std::string& path);

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

    // The pointer query: active, enabled sprites and labels on the layers of `layerMask`
    // that are pointer targets and whose bounds contain the point, nearest first.
    std::vector<Renderable*> RenderersAt(const Scene& scene, Vec2 worldPoint, uint32_t layerMask) const;

    struct FrameStats {
        int cameras = 0;
        int drawn = 0;   // renderers drawn, summed over cameras
        int culled = 0;  // renderers on a camera's layers but outside its view
        int drawCalls = 0;
    };
    const FrameStats& LastFrame() const { return stats_; }
    const DrawList& LastDrawList() const { return drawList_; }

    ImageCache& Images() { return images_; }
    const TextTextureCache& Texts() const { return texts_; }
    FontSystem& Fonts() { return fonts_; }

private:
    struct Item {
        Renderable* renderable;
        float depth;  // world z, canvas offsets included
        int order;    // scene-tree order
    };
    struct CameraItem {
        Camera* camera;
        int order;
    };
    void OpenWindow(const EngineConfig& config, const AssetPaths& paths);
    void OpenOffscreen(int width, int height);
    // Where the game's screen lands in the window's output pixels.
    struct Letterbox {
        float scale = 1;
        float x = 0, y = 0;  // top-left corner of the picture
        int outputW = 0, outputH = 0;
    };
    Letterbox PictureInOutput() const;
    void PaintBars(const Letterbox& box);

    FontSystem& fonts_;
    VideoMode mode_ = VideoMode::Null;
    int width_, height_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    bool videoStarted_ = false;
    // Caches hold textures of sdl_, so they are declared after it and emptied first.
    ImageCache images_;
    TextTextureCache texts_;
    DrawList drawList_;
    // A cache of the scene's tree, so RenderersAt may refresh it too.
    mutable SceneRenderers gathered_;
    std::vector<CameraItem> cameras_;
    CullingIndex index_;
    uint64_t indexedGeneration_ = 0;  // the gathering the index was built from
    uint32_t indexedLayers_ = 0;
    std::vector<Renderable*> moved_;
    std::vector<int> seen_;
    std::vector<Item> visible_;
    FrameStats stats_;
    int64_t frame_ = 0;
    int viewportW_ = 0, viewportH_ = 0;  // the output size the viewport was set for
};

}  // namespace stackora
