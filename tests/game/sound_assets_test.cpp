// The clips written by the sound synthesiser at build time, checked without listening:
// format, length, headroom, clean edges, the pitch of the scale notes, the music's seam.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string SOUND_DIR = STACKORA_BUILD_DIR "/assets/sound/";
constexpr int RATE = 44100;
constexpr double PI = 3.14159265358979323846;

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<float> samples;  // in [-1, 1)
    double Seconds() const { return static_cast<double>(samples.size()) / RATE; }
};

uint32_t Le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

// Reads the fmt and data chunks of a RIFF/WAVE file; on a malformed file says why.
bool ReadWav(const std::string& path, Wav& wav, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return error = "cannot open " + path, false;
    std::string b((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return error = "not a RIFF/WAVE file", false;
    if (Le(b, 4, 4) + 8 != b.size()) return error = "RIFF size does not match the file size", false;
    bool haveFormat = false, haveData = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id = b.substr(at, 4);
        size_t size = Le(b, at + 4, 4), body = at + 8;
        if (body + size > b.size()) return error = "chunk " + id + " runs past the end", false;
        if (id == "fmt " && size >= 16) {
            wav.format = Le(b, body, 2);
            wav.channels = Le(b, body + 2, 2);
            wav.rate = Le(b, body + 4, 4);
            wav.bits = Le(b, body + 14, 2);
            haveFormat = true;
        } else if (id == "data" && haveFormat && wav.bits == 16) {
            for (size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<int16_t>(Le(b, body + i, 2)) / 32768.0f);
            haveData = true;
        }
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) return error = "missing fmt or 16-bit data chunk", false;
    return true;
}

Wav Load(const std::string& name) {
    Wav wav;
    std::string error;
    EXPECT_TRUE(ReadWav(SOUND_DIR + name + ".wav", wav, error)) << name << ": " << error;
    return wav;
}

float Peak(const std::vector<float>& x, size_t begin = 0, size_t end = SIZE_MAX) {
    float peak = 0;
    for (size_t i = begin; i < std::min(end, x.size()); ++i) peak = std::max(peak, std::abs(x[i]));
    return peak;
}

double Rms(const std::vector<float>& x, size_t begin, size_t end) {
    double sum = 0;
    for (size_t i = begin; i < end; ++i) sum += x[i] * x[i];
    return std::sqrt(sum / (end - begin));
}

// Strength of `frequency` in `x` (Goertzel).
double Strength(const std::vector<double>& x, double frequency) {
    double k = 2 * std::cos(2 * PI * frequency / RATE), s1 = 0, s2 = 0;
    for (double v : x) {
        double s = v + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

// The strongest frequency between `low` and `high` in the 0.1 s after the attack.
double DominantFrequency(const std::vector<float>& x, double low, double high) {
    const size_t begin = RATE / 100, count = RATE / 10;
    if (x.size() < begin + count) return 0;
    std::vector<double> windowed(count);
    for (size_t i = 0; i < count; ++i) windowed[i] = (0.5 - 0.5 * std::cos(2 * PI * i / (count - 1))) * x[begin + i];
    auto strongest = [&](double from, double to, double step) {
        double bestF = from, bestS = -1;
        for (double f = from; f <= to; f += step)
            if (double s = Strength(windowed, f); s > bestS) bestS = s, bestF = f;
        return bestF;
    };
    double coarse = strongest(low, high, 2.0);
    return strongest(coarse - 2, coarse + 2, 0.05);
}

std::string Correct(int n) { return "correct_" + std::to_string(n); }

struct Clip {
    std::string name;
    double minSeconds, maxSeconds;
};

std::vector<Clip> AllClips() {
    std::vector<Clip> clips = {
        {"collision_1", 0.05, 0.5}, {"collision_2", 0.05, 0.5}, {"collision_3", 0.02, 0.3},
        {"click", 0.01, 0.15},      {"buy_upgrade", 0.3, 1.5},  {"fall", 0.4, 2.0},
        {"water_splash", 0.3, 1.5}, {"coin", 0.2, 1.0},         {"new_best", 0.5, 2.5},
        {"music", 2.0, 20.0},
    };
    for (int n = 1; n <= 8; ++n) clips.push_back({Correct(n), 0.5, 0.8});
    return clips;
}

}  // namespace

TEST(SoundAssets, EveryClipIsAMono16BitPcmWavOfSensibleLength) {
    for (const auto& clip : AllClips()) {
        SCOPED_TRACE(clip.name);
        Wav wav = Load(clip.name);
        EXPECT_EQ(wav.format, 1);  // PCM
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.rate, RATE);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_GE(wav.Seconds(), clip.minSeconds);
        EXPECT_LE(wav.Seconds(), clip.maxSeconds);

        // The game's mixer reads them with SDL; it must agree.
        SDL_AudioSpec wavFormat;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV((SOUND_DIR + clip.name + ".wav").c_str(), &wavFormat, &buffer, &length), nullptr) << SDL_GetError();
        EXPECT_EQ(wavFormat.freq, RATE);
        EXPECT_EQ(wavFormat.format, AUDIO_S16LSB);
        EXPECT_EQ(wavFormat.channels, 1);
        EXPECT_EQ(length, wav.samples.size() * 2);
        SDL_FreeWAV(buffer);
    }
}

TEST(SoundAssets, NoClipReachesFullScale) {
    for (const auto& clip : AllClips()) {
        Wav wav = Load(clip.name);
        EXPECT_GT(Peak(wav.samples), 0.1f) << clip.name << " is (nearly) silent";
        EXPECT_LT(Peak(wav.samples), 0.95f) << clip.name;
    }
}

TEST(SoundAssets, OneShotsRiseFromAndFadeToSilence) {
    const size_t RAMP = RATE / 5000;  // 0.2 ms
    const size_t TAIL = RATE / 200;   // 5 ms
    for (const auto& clip : AllClips()) {
        if (clip.name == "music") continue;  // a loop; its seam is checked on its own
        SCOPED_TRACE(clip.name);
        Wav wav = Load(clip.name);
        ASSERT_GT(wav.samples.size(), 2 * TAIL);
        const auto& x = wav.samples;
        EXPECT_LE(std::abs(x.front()), 0.002f);
        EXPECT_LE(std::abs(x.back()), 0.002f);
        EXPECT_LE(Peak(x, 0, RAMP), 0.1f) << "starts with a jump";
        EXPECT_LE(Peak(x, x.size() - TAIL), 0.02f) << "is cut off rather than faded";
    }
}

TEST(SoundAssets, ChordsAndRunsOfNotesStayBelowFullScale) {
    struct Note {
        int step;
        double at, volume;
    };
    struct Case {
        const char* what;
        std::vector<Note> notes;
    };
    std::vector<Case> cases = {
        {"goal chord", {{1, 0, 0.6}, {3, 0, 0.6}, {5, 0, 0.6}}},
        {"failed challenge chord", {{1, 0, 0.6}, {4, 0, 0.6}, {5, 0, 0.6}}},
        {"daily reward chord", {{1, 0, 1}, {3, 0, 1}, {5, 0, 1}}},
        {"upgrade run", {}},
    };
    for (int n = 1; n <= 8; ++n) cases.back().notes.push_back({n, 0.24 * (n - 1), 0.5});

    for (const auto& c : cases) {
        // Channels are summed sample by sample, as the mixer does.
        std::vector<float> mix;
        for (const auto& note : c.notes) {
            Wav wav = Load(Correct(note.step));
            size_t at = static_cast<size_t>(note.at * RATE);
            if (mix.size() < at + wav.samples.size()) mix.resize(at + wav.samples.size());
            for (size_t i = 0; i < wav.samples.size(); ++i) mix[at + i] += static_cast<float>(wav.samples[i] * note.volume);
        }
        EXPECT_LT(Peak(mix), 1.0f) << c.what;
    }
}

TEST(SoundAssets, ScaleNotesClimbOneMajorScaleFromC5) {
    const int steps[8] = {0, 2, 4, 5, 7, 9, 11, 12};
    double previous = 0;
    for (int n = 1; n <= 8; ++n) {
        double expected = 440.0 * std::pow(2.0, (3 + steps[n - 1]) / 12.0);
        double measured = DominantFrequency(Load(Correct(n)).samples, 200, 2500);
        // A twelfth of a semitone is well below what anyone would hear as out of tune.
        EXPECT_NEAR(measured, expected, expected * 0.005) << Correct(n);
        EXPECT_GT(measured, previous * 1.05) << Correct(n) << " does not rise a full step";
        previous = measured;
    }
}

TEST(SoundAssets, MusicLoopsWithoutAClick) {
    const auto x = Load("music").samples;
    const size_t n = x.size(), neighbours = 20, window = RATE / 50;  // 20 samples, 20 ms
    ASSERT_GT(n, 2 * window);

    // A click is one step between samples far bigger than every step around it. Walk the
    // loop as it plays, round and round, so the seam is checked like any other point.
    auto step = [&](size_t i) { return std::abs(x[(i + 1) % n] - x[i % n]); };
    for (size_t i = n; i < 2 * n; ++i) {
        float around = 0;
        for (size_t j = 1; j <= neighbours; ++j) around = std::max({around, step(i - j), step(i + j)});
        ASSERT_LE(step(i), 3 * around + 1e-3f) << "a click at sample " << i - n << " of " << n;
    }

    // No gap either: the end still sounds as it runs into the start.
    EXPECT_GT(Rms(x, n - window, n), 0.01);
    // And the first play starts from silence.
    EXPECT_LE(std::abs(x[0]), 0.01f);
}
