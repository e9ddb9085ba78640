/*
 * Turns per-frame measurements into log lines and running totals. Record logs a slow frame at once
 * and counts it for Summary, while RecordMemory limits itself to one line a minute.
 */
#include "engine/app/FrameTiming.h"

#include <algorithm>
#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Log.h"

namespace stackora {

void FrameTiming::Record(const Frame& frame) {
    ++frames_;
    // The first frame still counts in frames_, but can be neither slow nor the longest.
    if (frame.number <= 1) return;  // the first frame's interval is the start-up
    longestMs_ = std::max(longestMs_, frame.intervalMs);
    if (frame.intervalMs <= SLOW_FRAME_MS) return;
    ++slow_;
    if (frame.pictures > 0) ++slowWithPictures_;
    char line[160];
    std::snprintf(line, sizeof line, "slow frame %lld: %.1f ms; rasterised %d pictures in %.1f ms, rendered %d texts",
                  frame.number, frame.intervalMs, frame.pictures, frame.picturesMs, frame.texts);
    Log::Info(line);
}

void FrameTiming::RecordMemory(double seconds, size_t textureBytes) {
    if (seconds < nextMemoryAt_) return;
    // Counted from this report, not from a fixed grid: one at 61.5 s puts the next at 121.5 s or
    // later.
    nextMemoryAt_ = seconds + 60;
    // Stays -1 in the log line where the C library offers no mallinfo2.
    double heapMb = -1;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    struct mallinfo2 info = mallinfo2();
    heapMb = static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
#endif
    char line[128];
    std::snprintf(line, sizeof line, "memory at %.0f s: heap %.1f MB, picture textures %.1f MB", seconds, heapMb,
                  static_cast<double>(textureBytes) / (1 << 20));
    Log::Info(line);
}

std::string FrameTiming::Summary() const {
    char line[160];
    std::snprintf(line, sizeof line, "timing: %lld frames, %lld over %.0f ms (%lld of them rasterising pictures), longest %.1f ms",
                  frames_, slow_, SLOW_FRAME_MS, slowWithPictures_, longestMs_);
    return line;
}

}  // namespace stackora
