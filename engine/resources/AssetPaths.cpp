/*
 * Resolves a relative resource name against an ordered list of folders, where an earlier folder
 * hides the same name in a later one.
 */
#include "engine/resources/AssetPaths.h"

#include <filesystem>

#include "engine/platform/ProgramAssets.h"

namespace stackora {

AssetPaths::AssetPaths(std::vector<std::string> dirs) : dirs_(std::move(dirs)) {
    if (dirs_.empty()) dirs_ = BuiltInDirs();
}

std::vector<std::string> AssetPaths::BuiltInDirs() {
    return ProgramAssetDirs();
}

std::string AssetPaths::Resolve(std::string_view relative) const {
    // Resource names are paths inside the asset folders; never let one climb out.
    std::filesystem::path rel(relative);
    // Joining an absolute path to a folder would discard the folder.
    if (rel.is_absolute()) return {};
    for (const auto& part : rel)
        if (part == "..") return {};
    std::error_code ec;
    for (const auto& dir : dirs_) {
        std::filesystem::path full = std::filesystem::path(dir) / rel;
        // With the error code an unreadable folder doesn't throw; the search moves on.
        if (std::filesystem::is_regular_file(full, ec)) return full.string();
    }
    return {};
}

}  // namespace stackora
