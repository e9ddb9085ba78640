#include "tools/sound/Voices.h"

namespace stackora::synth {

namespace {
struct Partial {
    double ratio;
    double level;
    double decay;
};

// Sum of decaying sines; partials above what the sample rate can carry are left out.
Signal Partials(double frequency, double seconds, const std::vector<Partial>& partials) {
    Signal sum(SampleCount(seconds), 0.0f);
    for (const auto& p : partials) {
        if (frequency * p.ratio > SAMPLE_RATE * 0.45) continue;
        Signal s = Sine(seconds, frequency * p.ratio);
        Decay(s, p.decay);
        Mix(sum, s, 0, p.level);
    }
    return sum;
}
}  // namespace

Signal Mallet(double frequency, double seconds) {
    // A marimba bar's overtones sit at 4 and about 10 times the fundamental; a faint
    // octave adds a little bell to it.
    Signal note = Partials(frequency, seconds, {{1, 1.0, 0.28}, {2, 0.08, 0.18}, {4, 0.2, 0.07}, {9.9, 0.05, 0.015}});
    FadeIn(note, 0.002);
    FadeOut(note, seconds * 0.3);
    return note;
}

Signal Knock(double frequency, double decay, double seconds, uint32_t seed) {
    // Ratios far from harmonic read as a knock rather than a note.
    Signal knock = Partials(frequency, seconds,
                            {{1, 1.0, decay}, {2.52, 0.55, decay * 0.6}, {4.37, 0.3, decay * 0.4}, {6.9, 0.15, decay * 0.25}});
    Signal contact = Noise(0.012, seed);
    BandPass(contact, frequency * 6, 0.8);
    Decay(contact, 0.0015);
    Mix(knock, contact, 0, 1.5);
    FadeIn(knock, 0.0008);
    FadeOut(knock, seconds * 0.4);
    return knock;
}

Signal Pad(const std::vector<double>& frequencies, double seconds, double attack, double release) {
    Signal pad(SampleCount(seconds), 0.0f);
    for (double f : frequencies) {
        // Two voices a few cents apart beat slowly, which keeps the chord alive.
        Mix(pad, Sine(seconds, f), 0, 0.5);
        Mix(pad, Sine(seconds, f * 1.003, 1.0), 0, 0.5);
        Mix(pad, Sine(seconds, f * 2, 2.0), 0, 0.08);
    }
    Gain(pad, 1.0 / frequencies.size());
    FadeIn(pad, attack);
    FadeOut(pad, release);
    return pad;
}

Signal Bass(double frequency, double seconds) {
    Signal bass = Partials(frequency, seconds, {{1, 1.0, 0.35}, {2, 0.3, 0.15}, {3, 0.1, 0.08}});
    FadeIn(bass, 0.005);
    FadeOut(bass, seconds * 0.3);
    return bass;
}

}  // namespace stackora::synth
