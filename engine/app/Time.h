#pragma once
// Frame and physics-step time. Headless runs use a fixed frame time so a run with
// a seed repeats exactly.
//
// The time scale (Engine::SetTimeScale, default 1) slows or speeds up the game as a
// whole; 0 stops it. Scaled time drives:
//   - component Update and LateUpdate: continuous animators, effects, scenery actors;
//   - the state manager, and through it every state's updates and timers (it
//     multiplies by its own `timeScale` on top);
//   - tweens;
//   - physics: scaled time fills the step accumulator, the step stays FIXED_STEP.
// Unscaled time drives what follows the real clock: audio, input, frame pacing.

#include <cstdint>

namespace stackora {

struct Time {
    static constexpr float FIXED_STEP = 0.02f;  // seconds per physics step
    static constexpr float HEADLESS_FRAME = 1.0f / 60.0f;

    float timeScale = 1;
    float deltaTime = 0;          // scaled duration of the current frame
    float unscaledDeltaTime = 0;  // duration of the current frame on the real clock
    float fixedDeltaTime = FIXED_STEP;
    double time = 0;              // scaled seconds of frames run so far
    double unscaledTime = 0;
    int64_t frameCount = 0;       // frames started so far
    int physicsStepsThisFrame = 0;
};

}  // namespace stackora
