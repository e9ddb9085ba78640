/*
 * Renders a run to a texture on first request and returns the same one while its entry lives. Each
 * request stamps the entry with the current frame, and BeginFrame drops those left unused too
 * long. The cache owns the textures, so callers must not destroy them or hold them past a later
 * BeginFrame or ReleaseTextures.
 */
#include "engine/render/TextTextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/core/Log.h"

namespace stackora {

TextTextureCache::~TextTextureCache() { ReleaseTextures(); }

TextTextureCache::Texture TextTextureCache::Get(SDL_Renderer* renderer, TTF_Font* face, const std::string& utf8) {
    if (!renderer || !face || utf8.empty()) return {};
    auto key = std::make_pair(face, utf8);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    Entry entry;
    entry.lastUsed = frame_;
    ++renderCount_;
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(face, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
        entry.texture.texture = SDL_CreateTextureFromSurface(renderer, surface);
        entry.texture.width = surface->w;
        entry.texture.height = surface->h;
        SDL_FreeSurface(surface);
        if (entry.texture.texture) SDL_SetTextureScaleMode(entry.texture.texture, SDL_ScaleModeLinear);
    }
    if (!entry.texture.texture) Log::Warning(std::string("text could not be drawn: ") + SDL_GetError());
    // A failed run is stored too, with a null texture, so it is neither retried nor logged again
    // while the entry is in use.
    entries_.emplace(std::move(key), entry);
    return entry.texture;
}

void TextTextureCache::BeginFrame(int64_t frame) {
    frame_ = frame;
    // Sweeping only every 30th frame lets entries outlive KEEP_FRAMES a little: one last used at
    // frame 1 survives the sweep at 120 and goes at 150.
    if (frame % 30 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame - it->second.lastUsed > KEEP_FRAMES) {
            if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// Has to run while the SDL renderer still exists: destroying that frees its textures, and the
// pointers kept here would dangle.
void TextTextureCache::ReleaseTextures() {
    for (auto& [key, entry] : entries_)
        if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
    entries_.clear();
}

}  // namespace stackora
