#pragma once
// The window's icon, drawn from an SVG of the assets at the size window systems like.

#include <string>

struct SDL_Window;

namespace stackora {

class AssetPaths;

// Sets `window`'s icon to the picture `name` ("icons/stackora" is assets/icons/stackora.svg).
// False, with a log line, when it can't be found or drawn; the window keeps its default.
bool SetWindowIcon(SDL_Window* window, const AssetPaths& paths, const std::string& name);

}  // namespace stackora
