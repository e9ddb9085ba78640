#pragma once
// The --timing mode: every frame that took longer than SLOW_FRAME_MS from the end of
// the one before is logged with what it spent making pictures and texts, so a hitch
// can be traced to its cause; Report gives the counts at exit.

#include <cstddef>
#include <string>

namespace stackora {

class FrameTiming {
public:
    static constexpr double SLOW_FRAME_MS = 20;

    struct Frame {
        long long number = 0;
        double intervalMs = 0;  // from the end of the previous frame to the end of this one
        int pictures = 0;       // rasterised in this frame
        double picturesMs = 0;
        int texts = 0;          // runs of text rendered in this frame
    };
    void Record(const Frame& frame);
    // Once a minute of frames: the heap in use (where the C library tells it) and the
    // picture cache's textures, so a long session shows whether memory stays flat.
    void RecordMemory(double seconds, size_t textureBytes);
    // "timing: N frames, M over 20 ms (K of them rasterising pictures)".
    std::string Summary() const;

private:
    long long frames_ = 0;
    long long slow_ = 0;
    long long slowWithPictures_ = 0;
    double longestMs_ = 0;
    double nextMemoryAt_ = 0;
};

}  // namespace stackora
