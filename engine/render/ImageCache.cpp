/*
 * Resolves a picture name to a file and its size once, then makes textures from that file on
 * demand. Both PictureSize and Get go through Find, which creates the entry on first use and
 * remembers failure as well as success. Get adds one texture per scale to the entry and stamps it
 * with the frame number that BeginFrame set, and BeginFrame's sweep uses those stamps to drop idle
 * textures. The renderer is not part of the key, so ReleaseTextures must run before another
 * renderer is used.
 */
#include "engine/render/ImageCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/PictureSize.h"

namespace stackora {

namespace {
std::string ReadFile(const std::string& path, size_t limit = std::string::npos) {
    std::ifstream in(path, std::ios::binary);
    if (limit == std::string::npos) return {std::istreambuf_iterator<char>(in), {}};
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    // A file shorter than the limit yields only the bytes really read.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}
}  // namespace

ImageCache::ImageCache(const AssetPaths& paths) : paths_(paths) {}

ImageCache::~ImageCache() { ReleaseTextures(); }

ImageCache::Entry& ImageCache::Find(std::string_view name) {
    auto it = entries_.find(name);
    if (it != entries_.end()) return it->second;
    // The entry is stored before the lookup, so a missing picture is neither searched for nor
    // logged again. Map nodes do not move, so the returned reference survives later insertions.
    Entry& entry = entries_[std::string(name)];

    std::string relative(name);
    // "ui/button" becomes "sprites/ui/button", then .svg is tried before .png; a name that already
    // has the prefix or an extension keeps it.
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
        entry.svgText = ReadFile(entry.path);
        size = ReadSvgSize(entry.svgText);
    } else {
        // The first 24 bytes of a PNG reach to the end of the height field, so the rest need not
        // be read.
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

ImageCache::Texture ImageCache::Get(SDL_Renderer* renderer, std::string_view name, float pixelsPerUnit) {
    Entry& entry = Find(name);
    if (entry.missing || !renderer || !(pixelsPerUnit > 0)) return {};
    // Scales are keyed in steps of 1/4096, so 1.5 gives 6144 and tiny float differences share a
    // texture.
    int key = entry.svg ? static_cast<int>(std::lround(pixelsPerUnit * 4096)) : 0;
    auto it = entry.textures.find(key);
    if (it != entry.textures.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }

    SDL_Surface* surface = nullptr;
    if (entry.svg) {
        // The small subtraction absorbs float error: 50.0001 pixels gives 50, not 51. The minimum
        // of 1 keeps a tiny picture from getting an empty surface.
        int w = std::max(1, static_cast<int>(std::ceil(entry.size.x * pixelsPerUnit - 1e-3f)));
        int h = std::max(1, static_cast<int>(std::ceil(entry.size.y * pixelsPerUnit - 1e-3f)));
        SDL_RWops* rw = SDL_RWFromConstMem(entry.svgText.data(), static_cast<int>(entry.svgText.size()));
        surface = IMG_LoadSizedSVG_RW(rw, w, h);
        // The SVG loader leaves the stream open, so it is closed here; the text itself stays owned
        // by the entry.
        SDL_RWclose(rw);
    } else {
        surface = IMG_Load(entry.path.c_str());
    }
    ++rasterizeCount_;
    Scaled scaled;
    scaled.lastUsed = frame_;
    if (surface) {
        scaled.texture.texture = SDL_CreateTextureFromSurface(renderer, surface);
        scaled.texture.width = surface->w;
        scaled.texture.height = surface->h;
        SDL_FreeSurface(surface);
        if (scaled.texture.texture) SDL_SetTextureScaleMode(scaled.texture.texture, SDL_ScaleModeLinear);
    }
    if (!scaled.texture.texture) Log::Warning("picture " + entry.path + " could not be drawn: " + SDL_GetError());
    // A failed picture keeps its empty slot, so it is not retried every frame.
    entry.textures[key] = scaled;
    return scaled.texture;
}

void ImageCache::BeginFrame(int64_t frame) {
    frame_ = frame;
    if (frame % 60 != 0) return;  // a sweep now and then is plenty
    for (auto& [name, entry] : entries_)
        for (auto it = entry.textures.begin(); it != entry.textures.end();) {
            // A texture last used at frame 1 is too old from frame 302 on, and goes at the next
            // sweep, frame 360. Empty slots of failed pictures expire the same way, which allows
            // another try later.
            if (frame - it->second.lastUsed > KEEP_FRAMES) {
                if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
                it = entry.textures.erase(it);
            } else {
                ++it;
            }
        }
}

void ImageCache::ReleaseTextures() {
    for (auto& [name, entry] : entries_) {
        for (auto& [key, scaled] : entry.textures)
            if (scaled.texture.texture) SDL_DestroyTexture(scaled.texture.texture);
        // Paths, sizes and SVG text stay, so a later Get can make the textures again.
        entry.textures.clear();
    }
}

}  // namespace stackora
