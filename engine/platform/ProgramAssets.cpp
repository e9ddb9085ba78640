/*
 * Picks the asset folders on the first request and hands out the same stored list from then on.
 * Desktop builds look beside the executable and fall back to the two folders fixed at compile
 * time. Web builds use those two directly.
 */
#include "engine/platform/ProgramAssets.h"

#include <SDL.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace stackora {

namespace {

std::vector<std::string> BuildTreeDirs() { return {STACKORA_ASSETS_DIR, STACKORA_GENERATED_ASSETS_DIR}; }

#if !defined(__EMSCRIPTEN__)
std::string ExecutableDir() {
    std::string dir;
    // Null when SDL can't tell the path; the empty result then makes FindDirs skip the installed
    // folder.
    if (char* base = SDL_GetBasePath()) {
        dir = base;
        SDL_free(base);
    }
    return dir;
}

std::vector<std::string> FindDirs() {
    std::string executableDir = ExecutableDir();
    if (!executableDir.empty()) {
        std::string installed = InstalledAssetDir(executableDir);
        std::error_code ec;
        // The prefabs folder tells an install from an unrelated folder of that name.
        if (std::filesystem::is_directory(std::filesystem::path(installed) / "prefabs", ec)) {
            Log::Debug("assets from " + installed);
            // An install yields one folder, the build tree two, so callers must walk the list.
            return {installed};
        }
    }
    Log::Debug(std::string("assets from the build tree ") + STACKORA_ASSETS_DIR);
    return BuildTreeDirs();
}
#endif

}  // namespace

std::string InstalledAssetDir(const std::string& executableDir) {
    std::filesystem::path dir = std::filesystem::path(executableDir) / STACKORA_INSTALLED_ASSETS_RELATIVE;
    // Works on the text alone, folding any ".." without touching the disk.
    return dir.lexically_normal().string();
}

const std::vector<std::string>& ProgramAssetDirs() {
#if defined(__EMSCRIPTEN__)
    static const std::vector<std::string> dirs = BuildTreeDirs();
#else
    static const std::vector<std::string> dirs = FindDirs();
#endif
    return dirs;
}

}  // namespace stackora
