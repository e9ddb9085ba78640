/*
 * Turns queued SVG jobs into surfaces, on a worker thread or, without threads, inside
 * TakeFinished. Submit queues a job, Run draws it with the mutex released, and the result waits in
 * finished_ until it is taken. The one mutex guards both queues, the outstanding count and the
 * stop flag.
 */
#include "engine/render/SvgRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <chrono>

namespace stackora {

namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool HAS_THREADS = false;
#else
constexpr bool HAS_THREADS = true;
#endif
}  // namespace

SvgRasterizer::SvgRasterizer() {
    // Started in the body, when all members the worker uses are constructed.
    if constexpr (HAS_THREADS) thread_ = std::thread([this] { Work(); });
}

SvgRasterizer::~SvgRasterizer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    // The worker has been joined, so finished_ needs no lock. Surfaces nobody took are still owned
    // here.
    for (Done& done : finished_)
        if (done.surface) SDL_FreeSurface(done.surface);
}

SvgRasterizer::Done SvgRasterizer::Run(const Job& job) {
    auto started = std::chrono::steady_clock::now();
    Done done;
    done.id = job.id;
    // SDL reads the string in place without copying; the job's shared pointer keeps it alive
    // throughout.
    SDL_RWops* rw = SDL_RWFromConstMem(job.svg->data(), static_cast<int>(job.svg->size()));
    done.surface = IMG_LoadSizedSVG_RW(rw, job.width, job.height);
    SDL_RWclose(rw);
    done.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    return done;
}

void SvgRasterizer::Submit(Job job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
        ++outstanding_;
    }
    wake_.notify_one();
}

std::vector<SvgRasterizer::Done> SvgRasterizer::TakeFinished() {
    std::vector<Done> out;
    if constexpr (!HAS_THREADS) {
        // One job a call: the caller's frame budget keeps it from piling up.
        std::unique_lock<std::mutex> lock(mutex_);
        if (!jobs_.empty()) {
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            // Drawing happens unlocked, so Submit and Outstanding need not wait for it.
            lock.unlock();
            Done done = Run(job);
            lock.lock();
            finished_.push_back(done);
        }
    }
    std::lock_guard<std::mutex> lock(mutex_);
    out.swap(finished_);
    // Failed jobs come back with a null surface and count too: three submitted and one finished
    // leaves two.
    outstanding_ -= static_cast<int>(out.size());
    return out;
}

int SvgRasterizer::Outstanding() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return outstanding_;
}

void SvgRasterizer::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Checked before the queue is touched, since the destructor empties it and front() would
        // have nothing to return.
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        Done done = Run(job);
        lock.lock();
        if (stopping_) {
            if (done.surface) SDL_FreeSurface(done.surface);
            return;
        }
        finished_.push_back(done);
    }
}

}  // namespace stackora
