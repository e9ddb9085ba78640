/*
 * Generates mono clips as vectors of float samples: oscillators and noise allocate a signal,
 * envelopes and filters rewrite it in place, and the mixers add one signal into another at a time
 * offset. Durations become lengths through SampleCount, so signals made for the same number of
 * seconds line up sample for sample. Each filter call starts from zeroed history, so a clip must
 * be filtered whole, not in pieces. Nothing clips along the way: sums may pass 1 until Normalise
 * rescales them by their peak.
 */
#include "tools/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace stackora::synth {

namespace {
double Time(size_t i) { return static_cast<double>(i) / SAMPLE_RATE; }

// Coefficient of a one-pole low-pass at `cutoff` Hz.
double OnePole(double cutoff) { return 1 - std::exp(-2 * PI * cutoff / SAMPLE_RATE); }
}  // namespace

// Rounds to the nearest sample, so 0.0006 s (26.46 samples) gives 26; negative times give 0.
int SampleCount(double seconds) { return std::max(0, static_cast<int>(std::lround(seconds * SAMPLE_RATE))); }

double NoteFrequency(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Xorshift maps zero to zero forever, so a zero seed is replaced by a nonzero constant.
SeededRandom::SeededRandom(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

double SeededRandom::Uniform(double min, double max) {
    // xorshift32: tiny and the same everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing by 2^32 keeps the factor below 1.
    return min + (max - min) * (state_ / 4294967296.0);
}

Signal Sine(double seconds, double frequency, double phase) {
    Signal s(SampleCount(seconds));
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(std::sin(2 * PI * frequency * Time(i) + phase));
    return s;
}

Signal Glide(double seconds, double from, double to, double vibratoHz, double vibratoDepth) {
    Signal s(SampleCount(seconds));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Time(i);
        // Equal times give equal pitch ratios: 1300 to 280 Hz passes about 603 Hz halfway. Both
        // ends must be positive.
        double f = from * std::pow(to / from, t / seconds);
        f *= 1 + vibratoDepth * std::sin(2 * PI * vibratoHz * t);
        s[i] = static_cast<float>(std::sin(phase));
        phase += 2 * PI * f / SAMPLE_RATE;  // accumulated, so the pitch slides without jumps
    }
    return s;
}

Signal Noise(double seconds, uint32_t seed) {
    SeededRandom random(seed);
    Signal s(SampleCount(seconds));
    for (auto& x : s) x = static_cast<float>(random.Uniform(-1, 1));
    return s;
}

void Decay(Signal& s, double timeConstant) {
    for (size_t i = 0; i < s.size(); ++i) s[i] *= static_cast<float>(std::exp(-Time(i) / timeConstant));
}

void FadeIn(Signal& s, double seconds) {
    size_t n = std::min(s.size(), static_cast<size_t>(SampleCount(seconds)));
    // The first sample is multiplied by 0; when n is 0 the loop never runs, so nothing divides by
    // it.
    for (size_t i = 0; i < n; ++i) s[i] *= static_cast<float>(0.5 - 0.5 * std::cos(PI * i / n));
}

void FadeOut(Signal& s, double seconds) {
    size_t n = std::min(s.size(), static_cast<size_t>(SampleCount(seconds)));
    for (size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(PI * i / n));
}

void LowPass(Signal& s, double cutoff) { LowPassSweep(s, cutoff, cutoff); }

void LowPassSweep(Signal& s, double fromCutoff, double toCutoff) {
    double y = 0;
    double seconds = std::max(Time(s.size()), 1e-9);
    for (size_t i = 0; i < s.size(); ++i) {
        // Equal cutoffs make the ratio 1, which is how LowPass gets a constant filter.
        double cutoff = fromCutoff * std::pow(toCutoff / fromCutoff, Time(i) / seconds);
        y += OnePole(cutoff) * (s[i] - y);
        s[i] = static_cast<float>(y);
    }
}

void HighPass(Signal& s, double cutoff) {
    double a = OnePole(cutoff), low = 0;
    for (auto& x : s) {
        // Tracks the low frequencies; subtracting them leaves the highs.
        low += a * (x - low);
        x = static_cast<float>(x - low);
    }
}

void BandPass(Signal& s, double centre, double q) {
    // Biquad band-pass with 0 dB at the centre.
    double w = 2 * PI * centre / SAMPLE_RATE, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    double b0 = alpha / a0, b2 = -alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (auto& x : s) {
        // The x1 coefficient is zero in this filter, so x1 only feeds x2.
        double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        x = static_cast<float>(y);
    }
}

void Mix(Signal& into, const Signal& s, double atSeconds, double gain) {
    size_t at = SampleCount(atSeconds);
    // Only ever lengthens, so mixing can start from an empty signal.
    if (into.size() < at + s.size()) into.resize(at + s.size(), 0.0f);
    for (size_t i = 0; i < s.size(); ++i) into[at + i] += static_cast<float>(s[i] * gain);
}

void MixLooped(Signal& loop, const Signal& s, double atSeconds, double gain) {
    if (loop.empty()) return;
    size_t at = SampleCount(atSeconds);
    // With a 10-sample loop and a start at 8, the third sample lands on index 0.
    for (size_t i = 0; i < s.size(); ++i) loop[(at + i) % loop.size()] += static_cast<float>(s[i] * gain);
}

void Gain(Signal& s, double gain) {
    for (auto& x : s) x = static_cast<float>(x * gain);
}

float Peak(const Signal& s) {
    float peak = 0;
    for (float x : s) peak = std::max(peak, std::abs(x));
    return peak;
}

void Normalise(Signal& s, double peak) {
    float current = Peak(s);
    // A silent signal stays as it is, avoiding a division by zero.
    if (current > 0) Gain(s, peak / current);
}

}  // namespace stackora::synth
