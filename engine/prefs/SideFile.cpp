/*
 * Finds a free timestamped name beside a file, renames the file to it, then gives its SQLite
 * companions the same new stem so that they still belong together.
 */
#include "engine/prefs/SideFile.h"

#include <ctime>
#include <filesystem>

namespace stackora {

std::string UnusedSideName(const std::string& path, const char* tag) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + tag + stamp;
    std::string name = base;
    std::error_code ec;
    // A second call within the same second tries "-2", then "-3"; an error from exists counts as a
    // free name and ends the loop.
    for (int n = 2; std::filesystem::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

std::string MoveSqliteFileAside(const std::string& path, const char* tag, std::error_code& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string target = UnusedSideName(path, tag);
    fs::rename(path, target, error);
    if (error) return "";
    // A journal left beside the damaged file belongs to it, not to the fresh one.
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        // Errors here stay out of `error`, since the main file has already moved.
        if (fs::exists(path + companion, ec)) fs::rename(path + companion, target + companion, ec);
    }
    return target;
}

}  // namespace stackora
