#pragma once
// The one source of randomness. Seeded, and implemented here rather than with the
// standard distributions so a seed gives the same sequence on every platform.

#include <cstdint>

namespace stackora {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    // Uniform integer in [min, max], both inclusive. Returns min when max < min.
    int Range(int min, int max);
    // Uniform float in [min, max].
    float Range(float min, float max);
    // Uniform float in [0, 1).
    float Value();
    uint64_t NextU64();

    // The engine-wide generator (seeded by --seed).
    static Random& Global();

private:
    uint64_t state_[4];
};

}  // namespace stackora
