/*
 * Takes an exclusive lock on a file in the data folder without waiting, and keeps the file open,
 * since closing it in the destructor gives the lock up. The state starts as Unavailable, so a
 * failure only fills in the problem text; a lock held elsewhere sets InUse and leaves that text
 * empty.
 */
#include "engine/platform/DataDirectoryLock.h"

#include <filesystem>
#include <system_error>

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#elif (defined(__unix__) || defined(__APPLE__)) && !defined(__EMSCRIPTEN__)
#define STACKORA_HAS_FLOCK 1
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace stackora {

DataDirectoryLock::DataDirectoryLock(const std::string& directory) {
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    const std::filesystem::path path = std::filesystem::path(directory) / FILE_NAME;
#if defined(_WIN32)
    // Sharing read and write lets a second copy open the file too, so the conflict shows at the
    // lock as InUse, not here as a failed open.
    handle_ = CreateFileW(path.wstring().c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                          nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) {
        handle_ = nullptr;
        problem_ = "can't open " + path.string() + " (error " + std::to_string(GetLastError()) + ")";
        return;
    }
    // Offset 0 with a length of 1 locks just the first byte, which Windows allows even in an empty
    // file.
    OVERLAPPED whole{};
    if (LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
        state_ = State::Held;
    } else if (GetLastError() == ERROR_LOCK_VIOLATION) {
        state_ = State::InUse;
    } else {
        problem_ = "can't lock " + path.string() + " (error " + std::to_string(GetLastError()) + ")";
    }
#elif defined(STACKORA_HAS_FLOCK)
    // O_CLOEXEC keeps a program started from this one from inheriting the descriptor and holding
    // the lock after this process ends.
    descriptor_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        problem_ = "can't open " + path.string() + " (" + std::strerror(errno) + ")";
        return;
    }
    // flock, not fcntl: an fcntl lock would vanish when any other descriptor of the
    // process on that file closes, and does not keep two locks of one process apart.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) state_ = State::Held;
    else if (errno == EWOULDBLOCK) state_ = State::InUse;
    else problem_ = "can't lock " + path.string() + " (" + std::strerror(errno) + ")";
#else
    problem_ = "can't lock " + path.string() + ": this platform has no file locks";
#endif
}

DataDirectoryLock::~DataDirectoryLock() {
#if defined(_WIN32)
    if (handle_) CloseHandle(handle_);
#elif defined(STACKORA_HAS_FLOCK)
    if (descriptor_ >= 0) close(descriptor_);
#endif
}

}  // namespace stackora
