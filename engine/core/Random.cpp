/*
 * Seeded random numbers: Seed expands one 64-bit value into the four-word state, NextU64 steps
 * that state, and the int and float draws are built on NextU64. Each draw therefore moves the
 * shared sequence on, and an extra one shifts the results that follow.
 */
#include "engine/core/Random.h"

namespace stackora {

namespace {
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    // The mixing also makes seed 0 usable: xoshiro would stay at zero forever from an all-zero
    // state.
    for (auto& s : state_) s = SplitMix64(x);
}

// xoshiro256**
uint64_t Random::NextU64() {
    uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as max - min can overflow int. Range(1, 6) has span 6, so r = 20 gives 1 + 20
    // % 6 = 3.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    // Rejection sampling keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do { r = NextU64(); } while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::Value() {
    return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f);
}

float Random::Range(float min, float max) {
    // 24 random bits mapped onto [0, 1] inclusive.
    float t = static_cast<float>(NextU64() >> 40) * (1.0f / 16777215.0f);
    return min + (max - min) * t;
}

Random& Random::Global() {
    static Random instance(1);
    return instance;
}

}  // namespace stackora
