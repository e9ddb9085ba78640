/*
 * Sorts the data folder into writable, read-only or unusable by trying to create it and then
 * asking the file system what is there, and separately logs a full disk once per process.
 */
#include "engine/platform/DataDirectoryAccess.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

#if defined(__unix__) || defined(__APPLE__)
#define STACKORA_HAS_ACCESS 1
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace stackora {

DataDirectoryCheck CheckDataDirectory(const std::string& directory) {
    namespace fs = std::filesystem;
    // Two codes, because creation can report an error although the folder exists; what status
    // finds decides, and the creation error is preferred in the message as the likelier cause.
    std::error_code created, looked;
    fs::create_directories(directory, created);
    fs::file_status status = fs::status(directory, looked);
    if (!fs::exists(status))
        return {DataDirectoryAccess::Unusable, "can't be created (" + (created ? created : looked).message() + ")"};
    if (!fs::is_directory(status)) return {DataDirectoryAccess::Unusable, "is a file, not a folder"};
#if defined(STACKORA_HAS_ACCESS)
    // The system's own answer, which knows read-only media and the rights of this user.
    if (access(directory.c_str(), W_OK | X_OK) != 0) {
        // Copied before the second access call, which may overwrite errno.
        std::string why = std::strerror(errno);
        if (access(directory.c_str(), R_OK | X_OK) == 0)
            return {DataDirectoryAccess::ReadOnly, "can't be written (" + why + ")"};
        return {DataDirectoryAccess::Unusable, "can't be read (" + why + ")"};
    }
#endif
    // Where access() is not compiled in, an existing folder counts as writable.
    return {};
}

void ReportDataFolderFull(const std::string& file) {
    static bool told = false;
    if (told) return;
    told = true;
    Log::Error("the data folder " + std::filesystem::path(file).parent_path().string() +
               " is full; the game plays on, but saves nothing until there is room, and what was saved is kept");
}

}  // namespace stackora
