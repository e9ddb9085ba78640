#pragma once
// Keeps two copies of the program off one data folder, where each would save over
// the other: an exclusive lock on "<folder>/stackora.lock", held while the object
// lives. The operating system drops the lock when the process ends in any way, so a
// copy that crashed never blocks the next start. Where the platform offers no file
// lock (or the lock file cannot be made) the lock is Unavailable and play goes on.

#include <string>

namespace stackora {

class DataDirectoryLock {
public:
    enum class State {
        Held,         // this process has the folder to itself
        InUse,        // another process holds the lock
        Unavailable,  // no lock could be taken; see Problem()
    };
    static constexpr const char* FILE_NAME = "stackora.lock";
    // False where the platform has no file locks at all (a web page's file system):
    // every lock is Unavailable there.
#if defined(_WIN32) || ((defined(__unix__) || defined(__APPLE__)) && !defined(__EMSCRIPTEN__))
    static constexpr bool PLATFORM_HAS_LOCKS = true;
#else
    static constexpr bool PLATFORM_HAS_LOCKS = false;
#endif

    // Creates the folder if it is missing.
    explicit DataDirectoryLock(const std::string& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    State GetState() const { return state_; }
    const std::string& Problem() const { return problem_; }

private:
    State state_ = State::Unavailable;
    std::string problem_;
#if defined(_WIN32)
    void* handle_ = nullptr;
#elif (defined(__unix__) || defined(__APPLE__)) && !defined(__EMSCRIPTEN__)
    int descriptor_ = -1;
#endif
};

}  // namespace stackora
