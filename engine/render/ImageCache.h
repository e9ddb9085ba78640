#pragma once
// Pictures by name: "ui/button" is assets/sprites/ui/button.svg (or .png). Sizes in
// units are known without touching pixels; textures are made only when a real
// renderer asks, an SVG rasterised at the total pixel scale it is drawn at rounded up
// to the cache's steps (ScaleSteps.h), counted from the screen's scale-1 pixels per unit.
//
// In a window a missing step does not stall the frame when another step of the same
// picture is cached: that one is drawn (the nearest larger, scaled down, while a scale
// or zoom moves), and a step that stays in use is queued and rasterised within a few
// milliseconds of a later frame. Screens queue their pictures ahead of their first use
// (Prefetch). Queued pictures are rasterised off the frame (SvgRasterizer.h); a frame
// only uploads them, within its budget. Textures are kept until the cache passes its memory cap; then the least
// recently drawn go first.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/resources/AssetPaths.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace stackora {

class ImageCache {
public:
    explicit ImageCache(const AssetPaths& paths);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // What bounds use for a picture that cannot be found.
    static constexpr Vec2 DEFAULT_SIZE{100, 100};
    // Texture memory kept at most (beyond what one frame draws).
    static constexpr size_t MEMORY_CAP = 24u << 20;
    // Made pictures are uploaded while a frame has spent less than this on them.
    static constexpr double FRAME_BUDGET_MS = 3;

    // Immediate: every missing step is rasterised when asked (offscreen pictures and
    // tests, so a screenshot is exact). Budgeted: a window's frames, as described above.
    enum class Mode { Immediate, Budgeted };
    void SetMode(Mode mode);
    // Pixels per unit of a picture drawn at scale 1; a change drops every texture.
    void SetBaseScale(float pixelsPerUnit);
    float BaseScale() const { return baseScale_; }
    // The screen's size: no picture is made with more pixels than it has.
    void SetScreenPixels(int width, int height);

    // Size in units; empty when the picture is missing (logged once per name).
    std::optional<Vec2> PictureSize(std::string_view name);

    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // pixels
    };
    // How the asking renderer's scale stands: first drawn, the same as its last
    // frame, or moving (a scale tween, a zoom).
    enum class Motion { New, Settled, Moving };
    // The picture for drawing at `pixelsPerUnit` (any value: the cache rounds it to its
    // steps). PNG pictures have one texture whatever the scale. The texture belongs to
    // the cache and stays valid until the next BeginFrame.
    Texture Get(SDL_Renderer* renderer, std::string_view name, float pixelsPerUnit, Motion motion = Motion::Settled);

    // A picture found once by name, so a sprite drawn every frame skips the lookup.
    // Only the cache that handed it out reads it (others find the name again).
    struct PictureRef {
        const void* entry = nullptr;
        uint64_t cache = 0;
    };
    PictureRef Find(std::string_view name, PictureRef known);
    Texture Get(SDL_Renderer* renderer, PictureRef picture, float pixelsPerUnit, Motion motion = Motion::Settled);
    // Queues the picture at `pixelsPerUnit` for a later frame's budget (a window only).
    void Prefetch(std::string_view name, float pixelsPerUnit);

    // Starts a frame: lets go of the least recently drawn textures above the cap, then
    // rasterises queued pictures within the frame's budget.
    void BeginFrame(SDL_Renderer* renderer, int64_t frame);
    // Destroys every texture (before the renderer that made them goes).
    void ReleaseTextures();

    // How many times pixels were decoded or rasterised, in all.
    int RasterizeCount() const { return rasterizeCount_; }
    struct Work {
        int rasterized = 0;
        double milliseconds = 0;
    };
    // The rasterising done since BeginFrame.
    const Work& ThisFrame() const { return thisFrame_; }
    size_t TextureBytes() const { return textureBytes_; }
    size_t QueuedCount() const { return queue_.size(); }
    // Pictures queued or being made.
    bool Busy() const;

private:
    struct Scaled {
        Texture texture;
        int64_t lastUsed = 0;
    };
    struct Entry {
        bool missing = false;
        bool svg = false;
        std::string name;
        std::string path;
        std::shared_ptr<const std::string> svgText;
        Vec2 size = DEFAULT_SIZE;
        std::map<int, Scaled> textures;  // by step
    };
    struct Pending {
        Entry* entry;
        int step;
    };
    Entry& Find(std::string_view name);
    int StepOf(const Entry& entry, float pixelsPerUnit) const;
    Vec2 PixelSize(const Entry& entry, int step) const;
    Scaled& Make(SDL_Renderer* renderer, Entry& entry, int step);
    Scaled& Store(SDL_Renderer* renderer, Entry& entry, int step, SDL_Surface* surface, double rasterMs);
    // A picture a frame is drawing now goes ahead of the prefetched ones, which may be
    // a whole game's worth at start-up.
    enum class QueueAt { Front, Back };
    void Queue(Entry& entry, int step, QueueAt at);
    bool IsQueuedAtOrAbove(const Entry& entry, int step) const;
    void EvictAboveCap();
    void RunQueue(SDL_Renderer* renderer);

    Texture Get(SDL_Renderer* renderer, Entry& entry, float pixelsPerUnit, Motion motion);

    const AssetPaths& paths_;
    // Entries are never removed, so a PictureRef's entry lives as long as the cache.
    std::map<std::string, Entry, std::less<>> entries_;
    uint64_t id_;  // tells this cache's PictureRefs from another's
    static constexpr int MAX_IN_FLIGHT = 2;
    static constexpr int MIN_STEP = -64;
    std::deque<Pending> queue_;
    std::map<uint64_t, Pending> inFlight_;  // by job
    std::deque<SvgRasterizer::Done> arrived_;  // made, not yet uploaded
    uint64_t lastJob_ = 0;
    double maxPixels_ = 1e12;
    // Declared last: gone first, so no job outlives what it draws into.
    std::unique_ptr<SvgRasterizer> rasterizer_;
    Mode mode_ = Mode::Immediate;
    float baseScale_ = 1;
    int64_t frame_ = 0;
    int rasterizeCount_ = 0;
    Work thisFrame_;
    size_t textureBytes_ = 0;
};

}  // namespace stackora
