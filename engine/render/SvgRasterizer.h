#pragma once
// Rasterises SVG pictures into surfaces away from the frame: on a thread of its own
// where the platform has threads, so a large picture costs a frame only its upload.
// Without threads (a browser build without them) a job runs when it is taken.
//
// Surfaces handed out by TakeFinished are the caller's to free (SDL_FreeSurface).

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace stackora {

class SvgRasterizer {
public:
    SvgRasterizer();
    ~SvgRasterizer();  // waits for the job in hand; unfinished jobs are dropped
    SvgRasterizer(const SvgRasterizer&) = delete;
    SvgRasterizer& operator=(const SvgRasterizer&) = delete;

    struct Job {
        uint64_t id = 0;
        std::shared_ptr<const std::string> svg;
        int width = 0, height = 0;  // pixels
    };
    struct Done {
        uint64_t id = 0;
        SDL_Surface* surface = nullptr;  // null when it could not be drawn
        double milliseconds = 0;
    };

    // One rasterisation, on the calling thread.
    static Done Run(const Job& job);

    void Submit(Job job);
    // The jobs finished since the last call, in the order they finished.
    std::vector<Done> TakeFinished();
    // Jobs submitted and not yet taken.
    int Outstanding() const;

private:
    void Work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<Done> finished_;
    int outstanding_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace stackora
