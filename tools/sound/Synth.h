#pragma once
// A small synthesis toolkit. A signal is mono float samples at SAMPLE_RATE, nominally
// in [-1, 1]. Everything is deterministic (noise comes from fixed seeds), so every
// build writes exactly the same clips.

#include <cstdint>
#include <vector>

namespace stackora::synth {

constexpr int SAMPLE_RATE = 44100;
constexpr double PI = 3.14159265358979323846;

using Signal = std::vector<float>;

int SampleCount(double seconds);

// Equal-tempered note `semitones` above (negative: below) A4 = 440 Hz.
double NoteFrequency(int semitonesFromA4);

// A seeded generator of its own, so the noise is the same on every platform.
class SeededRandom {
public:
    explicit SeededRandom(uint32_t seed);
    double Uniform(double min, double max);

private:
    uint32_t state_;
};

// Oscillators.
Signal Sine(double seconds, double frequency, double phase = 0);
// A sine sliding exponentially from `from` to `to` Hz, with an optional vibrato
// (`vibratoDepth` as a fraction of the pitch).
Signal Glide(double seconds, double from, double to, double vibratoHz = 0, double vibratoDepth = 0);
// White noise in [-1, 1].
Signal Noise(double seconds, uint32_t seed);

// Envelopes, in place.
void Decay(Signal& s, double timeConstant);  // exp(-t / timeConstant)
void FadeIn(Signal& s, double seconds);      // raised-cosine ramps: the edges never click
void FadeOut(Signal& s, double seconds);

// Filters, in place.
void LowPass(Signal& s, double cutoff);
void LowPassSweep(Signal& s, double fromCutoff, double toCutoff);  // exponential sweep
void HighPass(Signal& s, double cutoff);
void BandPass(Signal& s, double centre, double q);

// Mixing.
void Mix(Signal& into, const Signal& s, double atSeconds, double gain = 1);  // grows `into`
void MixLooped(Signal& loop, const Signal& s, double atSeconds, double gain = 1);  // wraps round
void Gain(Signal& s, double gain);
float Peak(const Signal& s);
void Normalise(Signal& s, double peak);

}  // namespace stackora::synth
