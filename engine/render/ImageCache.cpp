/*
 * Turns picture names into SDL textures, keeping several sizes of an SVG under whole-number steps.
 * Find resolves a name once to a lasting entry; Get picks a step and returns its texture, makes it
 * on the spot, or returns another step and queues the wanted one. Queued work moves from queue_ to
 * inFlight_ when submitted, through arrived_ when finished, and into the entry's textures by
 * Store. BeginFrame drives that path and must run once per frame before the Get calls, because
 * eviction and the upload budget depend on its frame number and counters.
 */
#include "engine/render/ImageCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/PictureSize.h"
#include "engine/render/ScaleSteps.h"
#include "engine/render/SvgRasterizer.h"

namespace stackora {

namespace {
// Returns an empty string when the file cannot be opened, and fewer than `limit` bytes when the
// file is shorter.
std::string ReadFile(const std::string& path, size_t limit = std::string::npos) {
    std::ifstream in(path, std::ios::binary);
    if (limit == std::string::npos) return {std::istreambuf_iterator<char>(in), {}};
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}
}  // namespace

namespace {
// Counted up before use, so ids start at 1 and a default PictureRef, with cache 0, matches no
// cache. Atomic, so caches built on different threads still get different ids.
std::atomic<uint64_t> g_cacheIds{0};
}

ImageCache::ImageCache(const AssetPaths& paths) : paths_(paths), id_(++g_cacheIds) {}

ImageCache::~ImageCache() {
    rasterizer_.reset();  // no surface arrives after this
    ReleaseTextures();
}

// An entry is stored even when the picture is missing, so later calls neither search the disk nor
// log again. The key is the name as given: "ui/button" and "sprites/ui/button" become two entries
// for the same file.
ImageCache::Entry& ImageCache::Find(std::string_view name) {
    auto it = entries_.find(name);
    if (it != entries_.end()) return it->second;
    Entry& entry = entries_[std::string(name)];
    entry.name = std::string(name);

    std::string relative(name);
    if (relative.rfind("sprites/", 0) != 0) relative = "sprites/" + relative;
    if (EndsWith(relative, ".svg") || EndsWith(relative, ".png")) {
        entry.path = paths_.Resolve(relative);
    } else {
        entry.path = paths_.Resolve(relative + ".svg");
        if (entry.path.empty()) entry.path = paths_.Resolve(relative + ".png");
    }
    if (entry.path.empty()) {
        entry.missing = true;
        Log::Warning("missing picture " + relative);
        return entry;
    }
    entry.svg = EndsWith(entry.path, ".svg");
    std::optional<Vec2> size;
    if (entry.svg) {
        entry.svgText = std::make_shared<const std::string>(ReadFile(entry.path));
        size = ReadSvgSize(*entry.svgText);
    } else {
        // The first 24 bytes of a PNG reach through its width and height, so its pixel data is not
        // read here.
        size = ReadPngSize(ReadFile(entry.path, 24));
    }
    if (size) {
        entry.size = *size;
    } else {
        entry.missing = true;
        Log::Warning("unreadable picture " + entry.path + ": no size in units");
    }
    return entry;
}

std::optional<Vec2> ImageCache::PictureSize(std::string_view name) {
    Entry& entry = Find(name);
    if (entry.missing) return std::nullopt;
    return entry.size;
}

void ImageCache::SetBaseScale(float pixelsPerUnit) {
    // Written as !(x > 0) so that NaN is refused along with zero and negative scales. Steps count
    // from the base scale, so after a change every cached texture would have the wrong size for
    // its step.
    if (!(pixelsPerUnit > 0) || pixelsPerUnit == baseScale_) return;
    ReleaseTextures();
    baseScale_ = pixelsPerUnit;
}

void ImageCache::SetScreenPixels(int width, int height) {
    // Multiplied as doubles, since the product of two ints could overflow. The limit affects steps
    // chosen from now on; textures already made stay.
    maxPixels_ = std::max(1.0, static_cast<double>(width) * height);
}

void ImageCache::SetMode(Mode mode) {
    mode_ = mode;
    // The rasterizer is kept when the mode goes back to Immediate, where RunQueue simply leaves it
    // alone.
    if (mode_ == Mode::Budgeted && !rasterizer_) rasterizer_ = std::make_unique<SvgRasterizer>();
}

// The small subtraction absorbs float error before rounding up: 100.0001 pixels stays 100 instead
// of becoming 101, while 56.25 still becomes 57. Tiny pictures keep at least one pixel a side.
Vec2 ImageCache::PixelSize(const Entry& entry, int step) const {
    float ppu = baseScale_ * StepToScale(step);
    return {std::max(1.0f, std::ceil(entry.size.x * ppu - 1e-3f)), std::max(1.0f, std::ceil(entry.size.y * ppu - 1e-3f))};
}

int ImageCache::StepOf(const Entry& entry, float pixelsPerUnit) const {
    if (!entry.svg) return 0;
    int step = StepIndex(pixelsPerUnit / baseScale_);
    // A picture far larger than the screen (a shade stretched over it) is made no
    // larger than the screen: only a part of it ever shows.
    auto area = [&](int s) {
        Vec2 px = PixelSize(entry, s);
        return static_cast<double>(px.x) * px.y;
    };
    while (area(step) > maxPixels_ && step > MIN_STEP) --step;
    return step;
}

// Takes over the surface and frees it; null stands for a failed picture. The step must have no
// slot yet, because the assignment at the end would drop an older texture without destroying it or
// taking its bytes off the total.
ImageCache::Scaled& ImageCache::Store(SDL_Renderer* renderer, Entry& entry, int step, SDL_Surface* surface,
                                      double rasterMs) {
    auto started = std::chrono::steady_clock::now();
    ++rasterizeCount_;
    Scaled scaled;
    scaled.lastUsed = frame_;
    if (surface) {
        scaled.texture.texture = SDL_CreateTextureFromSurface(renderer, surface);
        scaled.texture.width = surface->w;
        scaled.texture.height = surface->h;
        SDL_FreeSurface(surface);
        if (scaled.texture.texture) {
            SDL_SetTextureScaleMode(scaled.texture.texture, SDL_ScaleModeLinear);
            // EvictAboveCap subtracts this same product, so both must change together. A 256 x 128
            // texture counts as 131072 bytes.
            textureBytes_ += static_cast<size_t>(scaled.texture.width) * scaled.texture.height * 4;
        }
    }
    if (!scaled.texture.texture) Log::Warning("picture " + entry.path + " could not be drawn: " + SDL_GetError());
    double uploadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (Log::MinLevel() <= LogLevel::Debug) {
        char line[96];
        std::snprintf(line, sizeof line, " at %dx%d in %.2f ms (%.2f ms of the frame)", scaled.texture.width,
                      scaled.texture.height, rasterMs + uploadMs, uploadMs);
        Log::Debug("rasterised " + entry.name + line);
    }
    // A failed picture keeps its empty slot, so it is not retried every frame.
    return entry.textures[step] = scaled;
}

// Does the whole job within the calling frame, so the caller waits for it. The job id 0 passed
// here is never used by queued jobs, which start at 1.
ImageCache::Scaled& ImageCache::Make(SDL_Renderer* renderer, Entry& entry, int step) {
    auto started = std::chrono::steady_clock::now();
    SDL_Surface* surface = nullptr;
    double rasterMs = 0;
    if (entry.svg) {
        Vec2 px = PixelSize(entry, step);
        SvgRasterizer::Done done =
            SvgRasterizer::Run({0, entry.svgText, static_cast<int>(px.x), static_cast<int>(px.y)});
        surface = done.surface;
        rasterMs = done.milliseconds;
    } else {
        surface = IMG_Load(entry.path.c_str());
    }
    Scaled& scaled = Store(renderer, entry, step, surface, rasterMs);
    thisFrame_.rasterized += 1;
    thisFrame_.milliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    return scaled;
}

ImageCache::PictureRef ImageCache::Find(std::string_view name, PictureRef known) {
    if (known.cache == id_ && known.entry) return known;
    return {&Find(name), id_};
}

ImageCache::Texture ImageCache::Get(SDL_Renderer* renderer, PictureRef picture, float pixelsPerUnit, Motion motion) {
    // The entry pointer may be followed only if this cache handed it out; a foreign or empty
    // reference yields an empty texture.
    if (picture.cache != id_ || !picture.entry) return {};
    return Get(renderer, *static_cast<Entry*>(const_cast<void*>(picture.entry)), pixelsPerUnit, motion);
}

ImageCache::Texture ImageCache::Get(SDL_Renderer* renderer, std::string_view name, float pixelsPerUnit,
                                    Motion motion) {
    return Get(renderer, Find(name), pixelsPerUnit, motion);
}

ImageCache::Texture ImageCache::Get(SDL_Renderer* renderer, Entry& entry, float pixelsPerUnit, Motion motion) {
    // An empty texture is the answer for a missing picture, for no renderer, and for a scale that
    // is zero, negative or NaN.
    if (entry.missing || !renderer || !(pixelsPerUnit > 0)) return {};
    int step = StepOf(entry, pixelsPerUnit);
    auto it = entry.textures.find(step);
    // A PNG has only step 0, so there is no other size to show meanwhile and it is loaded at once
    // in either mode.
    if (it == entry.textures.end() && (!entry.svg || mode_ == Mode::Immediate))
        return Make(renderer, entry, step).texture;
    // Marking the use protects the texture from the next BeginFrame's eviction. A picture that
    // failed also ends here and returns its empty slot.
    if (it != entry.textures.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }

    // A window's frame: draw another step of it rather than wait for this one.
    auto larger = entry.textures.upper_bound(step);
    if (larger != entry.textures.end()) {
        // While the scale is new or moving, the larger texture will do and nothing is queued; the
        // exact step is asked for once the scale has settled.
        if (motion == Motion::Settled) Queue(entry, step, QueueAt::Front);
        larger->second.lastUsed = frame_;
        return larger->second.texture;
    }
    // A scale that grows (a shape's scale-in) is best served by a step well above this
    // one, at least the scale-1 step, so the frames that follow find it larger.
    int wanted = step;
    if (motion == Motion::Moving) {
        // Aims half an octave above the present step, or at the scale-1 step if that is higher.
        // The next line passes the result through StepOf again to apply the screen's pixel limit,
        // and the min stops that round trip from landing a step higher.
        int ahead = std::max(step + SCALE_STEPS_PER_OCTAVE / 2, StepOf(entry, baseScale_));
        wanted = std::min(ahead, StepOf(entry, baseScale_ * StepToScale(ahead)));
    }
    if (!entry.textures.empty()) {
        // One step on its way that will be larger is enough while the scale moves.
        if (motion != Motion::Moving || !IsQueuedAtOrAbove(entry, step)) Queue(entry, wanted, QueueAt::Front);
        // No larger step exists at this point, so the last one in the map is the largest cached
        // and the least blurred when scaled up.
        Scaled& smaller = entry.textures.rbegin()->second;
        smaller.lastUsed = frame_;
        return smaller.texture;
    }
    // Nothing at all is cached for this picture, so the frame has to wait for it or draw nothing.
    return Make(renderer, entry, wanted).texture;
}

// Does nothing in Immediate mode, where Get makes each missing step itself.
void ImageCache::Prefetch(std::string_view name, float pixelsPerUnit) {
    if (mode_ != Mode::Budgeted || !(pixelsPerUnit > 0)) return;
    Entry& entry = Find(name);
    if (entry.missing) return;
    int step = StepOf(entry, pixelsPerUnit);
    if (!entry.textures.count(step)) Queue(entry, step, QueueAt::Back);
}

// Pictures waiting in arrived_ are covered too, because their jobs stay in inFlight_ until
// RunQueue takes them up.
bool ImageCache::IsQueuedAtOrAbove(const Entry& entry, int step) const {
    for (const Pending& p : queue_)
        if (p.entry == &entry && p.step >= step) return true;
    for (const auto& [id, p] : inFlight_)
        if (p.entry == &entry && p.step >= step) return true;
    return false;
}

// Keeps each step of a picture waiting at most once. A repeated request at the front moves the
// waiting one forward; one at the back leaves its place unchanged, so prefetching never demotes a
// picture being drawn.
void ImageCache::Queue(Entry& entry, int step, QueueAt at) {
    for (const auto& [id, p] : inFlight_)
        if (p.entry == &entry && p.step == step) return;
    auto waiting = std::find_if(queue_.begin(), queue_.end(),
                                [&](const Pending& p) { return p.entry == &entry && p.step == step; });
    if (waiting != queue_.end()) {
        if (at == QueueAt::Back) return;
        queue_.erase(waiting);
    }
    if (at == QueueAt::Front) queue_.push_front({&entry, step});
    else queue_.push_back({&entry, step});
}

void ImageCache::RunQueue(SDL_Renderer* renderer) {
    if (mode_ != Mode::Budgeted || !renderer || !rasterizer_) return;
    auto started = std::chrono::steady_clock::now();
    auto spent = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    };
    // Finished pictures become textures while the budget lasts; the rest wait a frame.
    for (SvgRasterizer::Done& done : rasterizer_->TakeFinished()) arrived_.push_back(done);
    // The first upload of a frame goes ahead whatever it costs, so the queue always advances. The
    // time is checked only before each further one: after a 1 ms upload another may start, after a
    // 4 ms one the rest wait.
    while (!arrived_.empty() && (thisFrame_.rasterized == 0 || spent() < FRAME_BUDGET_MS)) {
        SvgRasterizer::Done done = arrived_.front();
        arrived_.pop_front();
        auto it = inFlight_.find(done.id);
        if (it == inFlight_.end()) {  // let go of meanwhile
            if (done.surface) SDL_FreeSurface(done.surface);
            continue;
        }
        Pending pending = it->second;
        inFlight_.erase(it);
        // Get may have made this very step while the job was running; the surface is then surplus
        // and must be freed here, as Store will not see it.
        if (pending.entry->textures.count(pending.step)) {
            if (done.surface) SDL_FreeSurface(done.surface);
            continue;
        }
        auto uploadStarted = std::chrono::steady_clock::now();
        Store(renderer, *pending.entry, pending.step, done.surface, done.milliseconds);
        thisFrame_.rasterized += 1;
        thisFrame_.milliseconds +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - uploadStarted).count();
    }
    // A couple at a time, so what is asked for later still comes soon.
    while (!queue_.empty() && static_cast<int>(inFlight_.size()) < MAX_IN_FLIGHT) {
        Pending next = queue_.front();
        queue_.pop_front();
        if (next.entry->textures.count(next.step)) continue;
        Vec2 px = PixelSize(*next.entry, next.step);
        uint64_t id = ++lastJob_;
        inFlight_[id] = next;
        // The job shares ownership of the SVG text, and the entry pointer stays behind in
        // inFlight_, found again by id.
        rasterizer_->Submit({id, next.entry->svgText, static_cast<int>(px.x), static_cast<int>(px.y)});
    }
}

bool ImageCache::Busy() const { return !queue_.empty() || !inFlight_.empty() || !arrived_.empty(); }

void ImageCache::EvictAboveCap() {
    while (textureBytes_ > MEMORY_CAP) {
        Entry* oldestEntry = nullptr;
        std::map<int, Scaled>::iterator oldest;
        // Each round scans every texture of every picture for the oldest use and removes just that
        // one.
        for (auto& [name, entry] : entries_)
            for (auto it = entry.textures.begin(); it != entry.textures.end(); ++it)
                if (!oldestEntry || it->second.lastUsed < oldest->second.lastUsed) {
                    oldestEntry = &entry;
                    oldest = it;
                }
        // What the last frame drew stays: it is about to be drawn again.
        if (!oldestEntry || oldest->second.lastUsed >= frame_ - 1) return;
        const Texture& t = oldest->second.texture;
        if (t.texture) {
            SDL_DestroyTexture(t.texture);
            textureBytes_ -= static_cast<size_t>(t.width) * t.height * 4;
        }
        // Removing a failed picture's empty slot frees no bytes, but lets the picture be tried
        // again when next asked for.
        oldestEntry->textures.erase(oldest);
    }
}

void ImageCache::BeginFrame(SDL_Renderer* renderer, int64_t frame) {
    // The order matters: eviction compares against the new frame number, and RunQueue needs the
    // counters at zero to grant its first upload. Uploads come after eviction, so they can exceed
    // the cap until the next frame.
    frame_ = frame;
    thisFrame_ = {};
    EvictAboveCap();
    RunQueue(renderer);
}

// Entries stay, so PictureRefs remain usable and sizes known; only textures and pending work go.
// lastJob_ is not reset, so a late result cannot match a newer job's id.
void ImageCache::ReleaseTextures() {
    for (auto& [name, entry] : entries_) {
        for (auto& [key, scaled] : entry.textures)
            if (scaled.texture.texture) SDL_DestroyTexture(scaled.texture.texture);
        entry.textures.clear();
    }
    queue_.clear();
    inFlight_.clear();  // what is still being drawn is freed when it arrives
    for (SvgRasterizer::Done& done : arrived_)
        if (done.surface) SDL_FreeSurface(done.surface);
    arrived_.clear();
    textureBytes_ = 0;
}

}  // namespace stackora
