/*
 * Finds an SVG among the assets, rasterises it to a square surface and hands it to the window.
 */
#include "engine/render/WindowIcon.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"
#include "engine/resources/AssetPaths.h"

namespace stackora {

namespace {
constexpr int ICON_PIXELS = 128;  // window systems scale it down for title bars and task lists
}

bool SetWindowIcon(SDL_Window* window, const AssetPaths& paths, const std::string& name) {
    // A null window or an empty name returns without a log line.
    if (!window || name.empty()) return false;
    std::string path = paths.Resolve(name + ".svg");
    if (path.empty()) {
        Log::Warning("window icon " + name + " not found");
        return false;
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* picture = file ? IMG_LoadSizedSVG_RW(file, ICON_PIXELS, ICON_PIXELS) : nullptr;
    // The loader leaves the stream open, so it is closed here whether or not drawing worked.
    if (file) SDL_RWclose(file);
    if (!picture) {
        Log::Warning("window icon " + path + " could not be drawn: " + SDL_GetError());
        return false;
    }
    SDL_SetWindowIcon(window, picture);
    // SDL keeps its own copy of the icon, so the surface can go.
    SDL_FreeSurface(picture);
    return true;
}

}  // namespace stackora
