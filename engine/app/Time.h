#pragma once
// Frame and physics-step time. Headless runs use a fixed frame time so a run with
// a seed repeats exactly.

#include <cstdint>

namespace stackora {

struct Time {
    static constexpr float FIXED_STEP = 0.02f;  // seconds per physics step
    static constexpr float HEADLESS_FRAME = 1.0f / 60.0f;

    float deltaTime = 0;        // duration of the current frame
    float fixedDeltaTime = FIXED_STEP;
    double time = 0;            // seconds of frames run so far
    int64_t frameCount = 0;     // frames started so far
    int physicsStepsThisFrame = 0;
};

}  // namespace stackora
