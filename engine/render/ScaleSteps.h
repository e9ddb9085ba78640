#pragma once
// Pictures and text are rasterised at the scale they are drawn at, rounded up to the
// next of a few steps per octave, so a scale tween re-rasterises a handful of times
// rather than every frame. Whole octaves (0.5, 1, 2) are steps, so plain scales draw 1:1.

#include <cmath>

namespace stackora {

constexpr int SCALE_STEPS_PER_OCTAVE = 8;

// The step at or just above `scale` (> 0), counted from scale 1 (step 0).
inline int StepIndex(float scale) {
    return static_cast<int>(std::ceil(std::log2(scale) * SCALE_STEPS_PER_OCTAVE - 1e-3f));
}

inline float StepToScale(int step) { return std::exp2(static_cast<float>(step) / SCALE_STEPS_PER_OCTAVE); }

inline float StepScale(float scale) {
    if (!(scale > 0)) return 0;
    return StepToScale(StepIndex(scale));
}

}  // namespace stackora
