#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/WindowIcon.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

Renderer::Renderer(const EngineConfig& config, FontSystem& fonts, const AssetPaths& paths)
    : fonts_(fonts), width_(std::max(1, config.width)), height_(std::max(1, config.height)), images_(paths) {
    if (config.video == VideoMode::Window) OpenWindow(config, paths);
    else if (config.video == VideoMode::Offscreen) OpenOffscreen(width_, height_);
    // The screen is 1000 units wide; a window never waits for a picture it can stand in for.
    images_.SetBaseScale(static_cast<float>(width_) / 1000);
    images_.SetScreenPixels(width_, height_);
    images_.SetMode(window_ ? ImageCache::Mode::Budgeted : ImageCache::Mode::Immediate);
}

// Order matters: textures belong to the SDL renderer, and that renderer draws into the surface or
// window, so each is destroyed before what it depends on.
Renderer::~Renderer() {
    images_.ReleaseTextures();
    texts_.ReleaseTextures();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Renderer::OpenWindow(const EngineConfig& config, const AssetPaths& paths) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("no video: ") + SDL_GetError() + "; drawing offscreen instead");
        OpenOffscreen(width_, height_);
        return;
    }
    videoStarted_ = true;
    Uint32 flags = SDL_WINDOW_SHOWN | (config.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
#ifndef __EMSCRIPTEN__
    // Resizable and at the display's full density: the picture keeps its portrait shape
    // (letterboxed) and is drawn for the real pixels (see PixelScale). A web page sizes
    // its canvas itself, in device pixels (Resize), so there the window is left plain.
    flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    window_ = SDL_CreateWindow(config.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                               height_, flags);
    if (!window_) {
        Log::Error(std::string("window could not open: ") + SDL_GetError() + "; drawing offscreen instead");
        OpenOffscreen(width_, height_);
        return;
    }
    SetWindowIcon(window_, paths, config.windowIcon);
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl_) {
        Log::Warning(std::string("no accelerated renderer (") + SDL_GetError() + "), using the software one");
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdl_) {
        Log::Error(std::string("no renderer for the window: ") + SDL_GetError() + "; drawing offscreen instead");
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        OpenOffscreen(width_, height_);
        return;
    }
    mode_ = VideoMode::Window;
}

Renderer::Letterbox Renderer::PictureInOutput() const {
    Letterbox box;
    box.outputW = width_;
    box.outputH = height_;
    if (!window_) return box;
    int outputW = 0, outputH = 0;
    if (SDL_GetRendererOutputSize(sdl_, &outputW, &outputH) != 0 || outputW < 1 || outputH < 1) return box;
    // The game always sees a portrait screen of its own size: the largest picture of
    // that shape that fits the output, centred, with black bars beside or above it.
    box.outputW = outputW;
    box.outputH = outputH;
    box.scale = std::min(static_cast<float>(outputW) / width_, static_cast<float>(outputH) / height_);
    box.x = (outputW - width_ * box.scale) * 0.5f;
    box.y = (outputH - height_ * box.scale) * 0.5f;
    return box;
}

float Renderer::PixelScale() const { return PictureInOutput().scale; }

Vec2 Renderer::WindowToScreen(Vec2 windowPoint) const {
    if (!window_) return windowPoint;
    Letterbox box = PictureInOutput();
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    // Window points are output pixels divided by the display's density.
    float densityX = windowW > 0 ? static_cast<float>(box.outputW) / windowW : 1;
    float densityY = windowH > 0 ? static_cast<float>(box.outputH) / windowH : 1;
    return {(windowPoint.x * densityX - box.x) / box.scale, (windowPoint.y * densityY - box.y) / box.scale};
}

// Leaves sdl_ and surface_ both set or both null, which is how Render and SaveScreenshot tell the
// offscreen mode from the null one.
void Renderer::OpenOffscreen(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        Log::Error(std::string("offscreen drawing unavailable: ") + SDL_GetError() + "; nothing will be drawn");
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return;
    }
    mode_ = VideoMode::Offscreen;
}

bool Renderer::Resize(int width, int height) {
    if (!window_ || width < 1 || height < 1) return false;
    if (width == width_ && height == height_) return true;
    width_ = width;
    height_ = height;
    SDL_SetWindowSize(window_, width_, height_);
    return true;
}

void Renderer::Render(Scene& scene) {
    ++frame_;
    images_.BeginFrame(sdl_, frame_);
    texts_.BeginFrame(frame_);
    drawList_.Reset();
    stats_ = {};

    gathered_.Refresh(scene);
    const std::vector<SceneRenderers::Entry>& renderers = gathered_.Renderers();
    cameras_.clear();
    for (Camera* camera : gathered_.Cameras()) cameras_.push_back({camera, static_cast<int>(cameras_.size())});
    std::sort(cameras_.begin(), cameras_.end(), [](const CameraItem& a, const CameraItem& b) {
        if (a.camera->GetDepth() != b.camera->GetDepth()) return a.camera->GetDepth() < b.camera->GetDepth();
        return a.order < b.order;
    });

    // The index is filed anew only when the renderers were gathered again or the drawn
    // layers changed; otherwise it re-files just the renderers the scene says moved.
    uint32_t drawnLayers = 0;
    for (const CameraItem& item : cameras_) drawnLayers |= item.camera->GetCullingMask();
    scene.TakeBoundsChanges(moved_);
    if (gathered_.Generation() != indexedGeneration_ || drawnLayers != indexedLayers_) {
        index_.Rebuild(renderers, drawnLayers);
        indexedGeneration_ = gathered_.Generation();
        indexedLayers_ = drawnLayers;
    } else {
        index_.Update(moved_);
    }

    drawList_.AddClear(Color::Black());  // what shows where no camera paints
    // Pictures and text are rasterised for the pixels they land on, which a resized,
    // full-screen or high-density window has more of than the game's screen size.
    Letterbox box = PictureInOutput();
    if (window_ && (box.outputW != viewportW_ || box.outputH != viewportH_)) {
        // Some drivers learn of a new window size only from its events, which a window
        // system without a window manager may never send: the whole output is drawn on.
        SDL_RenderSetViewport(sdl_, nullptr);
        viewportW_ = box.outputW;
        viewportH_ = box.outputH;
    }
    // A resized, full-screen or high-density window has more pixels per unit: pictures are
    // made for those, so they stay sharp and scale 1 still lands 1:1 on the output.
    float baseScale = static_cast<float>(width_) / 1000 * box.scale;
    if (baseScale != images_.BaseScale()) {
        images_.SetBaseScale(baseScale);
        images_.SetScreenPixels(box.outputW, box.outputH);
    }
    Affine2D toOutput{box.scale, 0, 0, box.scale, box.x, box.y};
    for (const CameraItem& cameraItem : cameras_) {
        Camera* camera = cameraItem.camera;
        CameraView view = camera->View(width_, height_);
        view.worldToPixel = toOutput * view.worldToPixel;
        view.pixelsPerUnit *= box.scale;
        if (camera->GetClears()) drawList_.AddClear(camera->GetBackgroundColor());
        visible_.clear();
        seen_.clear();
        int onLayers = index_.Query(view.visibleWorld, camera->GetCullingMask(), seen_);
        stats_.culled += onLayers - static_cast<int>(seen_.size());
        for (int i : seen_) visible_.push_back({renderers[i].renderable, gathered_.Depth(renderers[i]), i});
        std::sort(visible_.begin(), visible_.end(), [](const Item& a, const Item& b) {
            if (a.depth != b.depth) return a.depth > b.depth;  // far first
            return a.order < b.order;
        });
        DrawContext context(view, drawList_, sdl_, images_, texts_, fonts_);
        for (const Item& item : visible_) item.renderable->Draw(context);
        stats_.drawn += static_cast<int>(visible_.size());
        ++stats_.cameras;
    }
    stats_.drawCalls = drawList_.GeometryCount();

    if (!sdl_) return;
    drawList_.Submit(sdl_);
    if (window_) {
        PaintBars(box);
        SDL_RenderPresent(sdl_);
    } else {
        SDL_RenderFlush(sdl_);
    }
}

bool Renderer::SaveScreenshot(const std::string& path) {
    if (!sdl_) {
        Log::Warning("no screenshot in the null video mode: " + path);
        return false;
    }
    int result = -1;
    if (surface_) {
        result = IMG_SavePNG(surface_, path.c_str());
    } else {
        // A shown frame's buffer is gone: draw the last frame again, read it, do not show it.
        // The read covers the letterboxed picture at the output's real pixels, bars left out.
        drawList_.Submit(sdl_);
        Letterbox box = PictureInOutput();
        SDL_Rect picture{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)), 0, 0};
        picture.w = std::clamp(static_cast<int>(std::lround(width_ * box.scale)), 1, box.outputW - picture.x);
        picture.h = std::clamp(static_cast<int>(std::lround(height_ * box.scale)), 1, box.outputH - picture.y);
        if (SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, picture.w, picture.h, 32, SDL_PIXELFORMAT_RGBA32)) {
            if (SDL_RenderReadPixels(sdl_, &picture, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0)
                result = IMG_SavePNG(shot, path.c_str());
            SDL_FreeSurface(shot);
        }
    }
    if (result != 0) Log::Warning("screenshot not written to " + path + ": " + SDL_GetError());
    return result == 0;
}

void Renderer::PaintBars(const Letterbox& box) {
    // Clears paint the whole output; what lies beside the picture goes back to black.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    float right = box.x + width_ * box.scale, bottom = box.y + height_ * box.scale;
    SDL_FRect bars[4] = {{0, 0, box.x, static_cast<float>(box.outputH)},
                         {right, 0, box.outputW - right, static_cast<float>(box.outputH)},
                         {0, 0, static_cast<float>(box.outputW), box.y},
                         {0, bottom, static_cast<float>(box.outputW), box.outputH - bottom}};
    for (const SDL_FRect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRectF(sdl_, &bar);
}

bool Renderer::IsFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Renderer::SetFullscreen(bool fullscreen) {
    // Without a window, switching does nothing, and IsFullscreen stays false.
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("full screen could not be switched: ") + SDL_GetError());
}

std::vector<Renderable*> Renderer::RenderersAt(const Scene& scene, Vec2 worldPoint, uint32_t layerMask) const {
    // Refreshed here as well, so a query made between frames sees the scene's current structure
    // rather than that of the last Render.
    gathered_.Refresh(scene);
    const std::vector<SceneRenderers::Entry>& renderers = gathered_.Renderers();
    std::vector<Item> items;
    for (size_t i = 0; i < renderers.size(); ++i) {
        Renderable* renderable = renderers[i].renderable;
        if ((layerMask & Camera::LayerBit(renderable->Object().Layer())) == 0) continue;
        // The cheap flag is tested before GetBounds, which may have to recompute. The test uses
        // the bounding box, so transparent corners of a picture count as hits.
        if (!renderable->IsPointerTarget() || !renderable->GetBounds().Contains(worldPoint)) continue;
        // Trails are not something to point at.
        if (!dynamic_cast<SpriteRenderer*>(renderable) && !dynamic_cast<TextLabel*>(renderable)) continue;
        items.push_back({renderable, gathered_.Depth(renderers[i]), static_cast<int>(i)});
    }
    // Nearest first: the reverse of drawing order.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        // Depths 5, 2, 2 with orders 0, 1, 2 come out as 2, 1, 0: on equal depth the later one in
        // the tree was drawn on top, so it comes first.
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order > b.order;
    });
    std::vector<Renderable*> out;
    out.reserve(items.size());
    for (const Item& item : items) out.push_back(item.renderable);
    return out;
}

}  // namespace stackora
