#include "tools/sound/Recipes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "tools/sound/Voices.h"

namespace stackora::synth {

namespace {

// The perfect-landing notes climb C major from C5 to C6, so notes 1-3-5 make a major
// chord (a goal reached) and 1-4-5 a suspended one (a challenge failed).
constexpr int SCALE_ROOT = 3;  // C5, in semitones above A4
constexpr int SCALE_STEPS[8] = {0, 2, 4, 5, 7, 9, 11, 12};
// Three notes together at full volume stay below full scale.
constexpr double NOTE_PEAK = 0.36;

double Note(int semitonesFromA4) { return NoteFrequency(semitonesFromA4); }

Signal Finished(Signal s, double peak) {
    Normalise(s, peak);
    return s;
}

Signal Correct(int step) { return Finished(Mallet(Note(SCALE_ROOT + SCALE_STEPS[step - 1]), 0.7), NOTE_PEAK); }

Signal Collision(double frequency, double decay, double seconds, uint32_t seed, double peak) {
    return Finished(Knock(frequency, decay, seconds, seed), peak);
}

Signal Click() {
    // A short tap of filtered noise over a quiet blip: felt more than heard.
    Signal s = Noise(0.04, 11);
    BandPass(s, 2200, 1.0);
    Decay(s, 0.003);
    Signal blip = Sine(0.04, 1300);
    Decay(blip, 0.008);
    Mix(s, blip, 0, 0.25);
    LowPass(s, 5000);
    FadeIn(s, 0.0006);
    FadeOut(s, 0.012);
    return Finished(s, 0.5);
}

Signal BuyUpgrade() {
    // C6 E6 G6 C7 in quick succession, then a glint of E7 and G7.
    Signal s;
    const int notes[] = {15, 19, 22, 27};
    for (int i = 0; i < 4; ++i) Mix(s, Mallet(Note(notes[i]), 0.55), i * 0.06, 0.8 + 0.07 * i);
    Mix(s, Mallet(Note(31), 0.3), 0.27, 0.3);
    Mix(s, Mallet(Note(34), 0.3), 0.31, 0.25);
    return Finished(s, 0.7);
}

Signal Fall() {
    // A whistle sliding down two octaves and a bit, with a slight warble.
    Signal s = Glide(1.0, 1300, 280, 5.5, 0.012);
    Mix(s, Glide(1.0, 2600, 560, 5.5, 0.012), 0, 0.12);
    FadeIn(s, 0.06);
    FadeOut(s, 0.3);
    return Finished(s, 0.7);
}

Signal WaterSplash() {
    // The body: a burst of noise whose brightness falls away.
    Signal s = Noise(0.9, 31);
    LowPassSweep(s, 7000, 400);
    HighPass(s, 120);
    Decay(s, 0.14);
    FadeIn(s, 0.004);
    // Bubbles: short chirps rising in pitch, as air pockets ring while they close.
    SeededRandom random(32);
    for (int i = 0; i < 14; ++i) {
        double at = random.Uniform(0.04, 0.55), f = random.Uniform(500, 1400), length = random.Uniform(0.03, 0.07);
        Signal bubble = Glide(length, f, f * 1.6);
        Decay(bubble, length / 3);
        FadeIn(bubble, 0.002);
        FadeOut(bubble, 0.005);
        Mix(s, bubble, at, random.Uniform(0.1, 0.25) * (1 - at));
    }
    FadeOut(s, 0.2);
    return Finished(s, 0.8);
}

Signal Coin() {
    // The classic two-step ding: B5 then E6.
    Signal s;
    Mix(s, Mallet(Note(14), 0.12), 0, 0.8);
    Mix(s, Mallet(Note(19), 0.5), 0.08, 1.0);
    return Finished(s, 0.6);
}

Signal NewBest() {
    // A run up G5 C6 E6 G6 into a ringing C major chord.
    Signal s;
    const int run[] = {10, 15, 19, 22};
    for (int i = 0; i < 4; ++i) Mix(s, Mallet(Note(run[i]), 0.4), i * 0.09, 0.7);
    for (int n : {15, 19, 22, 27}) Mix(s, Mallet(Note(n), 1.1), 0.36, 0.45);
    Mix(s, Pad({Note(15), Note(19), Note(22)}, 1.1, 0.05, 0.6), 0.36, 0.3);
    return Finished(s, 0.7);
}

// Rotates a loop so it begins at its quietest sample near the start: the first
// play then starts from silence too. A few milliseconds do not move the beat.
void StartAtQuietestSample(Signal& loop, double withinSeconds) {
    size_t window = std::min(loop.size(), static_cast<size_t>(SampleCount(withinSeconds)));
    auto quietest = std::min_element(loop.begin(), loop.begin() + window,
                                     [](float a, float b) { return std::abs(a) < std::abs(b); });
    std::rotate(loop.begin(), quietest, loop.end());
}

Signal Music() {
    // Four bars at 120 beats a minute: C, Am, F, G. Everything is mixed round the loop,
    // so the tails of the last bar ring on into the first and the seam cannot be heard.
    constexpr double BEAT = 0.5, BAR = 4 * BEAT;
    struct Chord {
        int bass;
        int tones[3];
    };
    const Chord chords[] = {{-21, {-9, -5, -2}}, {-24, {-9, -5, 0}}, {-28, {-9, -4, 0}}, {-26, {-10, -7, -2}}};
    Signal loop(SampleCount(4 * BAR), 0.0f);
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& c = chords[bar];
        double start = bar * BAR;
        MixLooped(loop, Pad({Note(c.tones[0]), Note(c.tones[1]), Note(c.tones[2])}, BAR + 0.5, 0.2, 0.7), start, 0.3);
        MixLooped(loop, Bass(Note(c.bass), 0.9), start, 0.5);
        MixLooped(loop, Bass(Note(c.bass), 0.9), start + 2 * BEAT, 0.4);
        // An eighth-note figure over the chord, an octave up.
        const int figure[] = {c.tones[0], c.tones[1], c.tones[2], c.tones[0] + 12,
                              c.tones[2], c.tones[1], c.tones[2], c.tones[1]};
        for (int i = 0; i < 8; ++i)
            MixLooped(loop, Mallet(Note(figure[i] + 12), 0.6), start + i * BEAT / 2, i % 2 ? 0.2 : 0.28);
        // A soft shaker on the off-beats.
        for (int beat = 0; beat < 4; ++beat) {
            Signal shake = Noise(0.06, 40 + bar * 4 + beat);
            HighPass(shake, 6000);
            Decay(shake, 0.015);
            FadeIn(shake, 0.003);
            FadeOut(shake, 0.02);
            MixLooped(loop, shake, start + beat * BEAT + BEAT / 2, 0.12);
        }
    }
    StartAtQuietestSample(loop, 0.005);
    return Finished(loop, 0.6);
}

const std::map<std::string, std::function<Signal()>, std::less<>>& Recipes() {
    static const auto recipes = [] {
        std::map<std::string, std::function<Signal()>, std::less<>> r = {
            {"click", Click},
            {"buy_upgrade", BuyUpgrade},
            {"fall", Fall},
            {"water_splash", WaterSplash},
            {"coin", Coin},
            {"new_best", NewBest},
            {"music", Music},
            // Two hard knocks of different weight, and a light tick for spinning contacts.
            {"collision_1", [] { return Collision(170, 0.05, 0.3, 21, 0.8); }},
            {"collision_2", [] { return Collision(250, 0.035, 0.25, 22, 0.75); }},
            {"collision_3", [] { return Collision(1500, 0.01, 0.08, 23, 0.5); }},
        };
        for (int step = 1; step <= 8; ++step) r["correct_" + std::to_string(step)] = [step] { return Correct(step); };
        return r;
    }();
    return recipes;
}

}  // namespace

std::optional<Signal> Synthesise(std::string_view name) {
    const auto& recipes = Recipes();
    auto it = recipes.find(name);
    if (it == recipes.end()) return std::nullopt;
    return it->second();
}

}  // namespace stackora::synth
