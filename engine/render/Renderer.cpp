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
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

Renderer::Renderer(const EngineConfig& config, FontSystem& fonts, const AssetPaths& paths)
    : fonts_(fonts), width_(std::max(1, config.width)), height_(std::max(1, config.height)), images_(paths) {
    if (config.video == VideoMode::Window) OpenWindow(config);
    else if (config.video == VideoMode::Offscreen) OpenOffscreen(width_, height_);
    // The screen is 1000 units wide; a window never waits for a picture it can stand in for.
    images_.SetBaseScale(static_cast<float>(width_) / 1000);
    images_.SetScreenPixels(width_, height_);
    images_.SetMode(window_ ? ImageCache::Mode::Budgeted : ImageCache::Mode::Immediate);
}

Renderer::~Renderer() {
    images_.ReleaseTextures();
    texts_.ReleaseTextures();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Renderer::OpenWindow(const EngineConfig& config) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("no video: ") + SDL_GetError() + "; drawing offscreen instead");
        OpenOffscreen(width_, height_);
        return;
    }
    videoStarted_ = true;
    Uint32 flags = SDL_WINDOW_SHOWN | (config.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(config.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                               height_, flags);
    if (!window_) {
        Log::Error(std::string("window could not open: ") + SDL_GetError() + "; drawing offscreen instead");
        OpenOffscreen(width_, height_);
        return;
    }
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
    // The game always sees a portrait screen of the configured size; full screen letterboxes it.
    SDL_RenderSetLogicalSize(sdl_, width_, height_);
    mode_ = VideoMode::Window;
}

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
    SDL_RenderSetLogicalSize(sdl_, width_, height_);
    images_.SetBaseScale(static_cast<float>(width_) / 1000);
    images_.SetScreenPixels(width_, height_);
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

    // One pass reads each renderer's layer and bounds for all cameras, so the cameras
    // then scan a compact array: a tall tower's hidden pieces cost a few loads each.
    uint32_t drawnLayers = 0;
    for (const CameraItem& item : cameras_) drawnLayers |= item.camera->GetCullingMask();
    placed_.clear();
    for (const SceneRenderers::Entry& entry : renderers) {
        uint32_t layerBit = Camera::LayerBit(entry.renderable->Object().Layer()) & drawnLayers;
        placed_.push_back({layerBit ? entry.renderable->GetBounds() : Rect{}, layerBit});
    }

    drawList_.AddClear(Color::Black());  // what shows where no camera paints
    for (const CameraItem& cameraItem : cameras_) {
        Camera* camera = cameraItem.camera;
        CameraView view = camera->View(width_, height_);
        if (camera->GetClears()) drawList_.AddClear(camera->GetBackgroundColor());
        visible_.clear();
        uint32_t mask = camera->GetCullingMask();
        for (size_t i = 0; i < placed_.size(); ++i) {
            if ((placed_[i].layerBit & mask) == 0) continue;
            if (!placed_[i].bounds.Overlaps(view.visibleWorld)) {
                ++stats_.culled;
                continue;
            }
            visible_.push_back({renderers[i].renderable, gathered_.Depth(renderers[i]), static_cast<int>(i)});
        }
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
    if (window_) SDL_RenderPresent(sdl_);
    else SDL_RenderFlush(sdl_);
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
        // The read covers the letterboxed picture; the buffer is the whole output, so it always fits.
        drawList_.Submit(sdl_);
        int outputW = 0, outputH = 0;
        SDL_GetRendererOutputSize(sdl_, &outputW, &outputH);
        SDL_Rect viewport;
        SDL_RenderGetViewport(sdl_, &viewport);
        float sx = 1, sy = 1;
        SDL_RenderGetScale(sdl_, &sx, &sy);
        int w = std::min(outputW, static_cast<int>(std::lround(viewport.w * sx)));
        int h = std::min(outputH, static_cast<int>(std::lround(viewport.h * sy)));
        if (SDL_Surface* buffer = SDL_CreateRGBSurfaceWithFormat(0, outputW, outputH, 32, SDL_PIXELFORMAT_RGBA32)) {
            if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, buffer->pixels, buffer->pitch) == 0) {
                SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(buffer->pixels, w, h, 32, buffer->pitch,
                                                                          SDL_PIXELFORMAT_RGBA32);
                if (picture) {
                    result = IMG_SavePNG(picture, path.c_str());
                    SDL_FreeSurface(picture);
                }
            }
            SDL_FreeSurface(buffer);
        }
    }
    if (result != 0) Log::Warning("screenshot not written to " + path + ": " + SDL_GetError());
    return result == 0;
}

bool Renderer::IsFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Renderer::SetFullscreen(bool fullscreen) {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("full screen could not be switched: ") + SDL_GetError());
}

std::vector<Renderable*> Renderer::RenderersAt(const Scene& scene, Vec2 worldPoint, uint32_t layerMask) const {
    gathered_.Refresh(scene);
    const std::vector<SceneRenderers::Entry>& renderers = gathered_.Renderers();
    std::vector<Item> items;
    for (size_t i = 0; i < renderers.size(); ++i) {
        Renderable* renderable = renderers[i].renderable;
        if ((layerMask & Camera::LayerBit(renderable->Object().Layer())) == 0) continue;
        if (!renderable->IsPointerTarget() || !renderable->GetBounds().Contains(worldPoint)) continue;
        // Trails are not something to point at.
        if (!dynamic_cast<SpriteRenderer*>(renderable) && !dynamic_cast<TextLabel*>(renderable)) continue;
        items.push_back({renderable, gathered_.Depth(renderers[i]), static_cast<int>(i)});
    }
    // Nearest first: the reverse of drawing order.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order > b.order;
    });
    std::vector<Renderable*> out;
    out.reserve(items.size());
    for (const Item& item : items) out.push_back(item.renderable);
    return out;
}

}  // namespace stackora
