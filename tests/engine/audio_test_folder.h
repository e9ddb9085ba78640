/*
 * Builds WAV files byte by byte in a temporary folder that lives as long as the object, so an
 * engine using Config must not outlive it. WriteWav assembles the header and samples in a string
 * and passes it to WriteFile, which can also store arbitrary bytes.
 */
#pragma once
// A throw-away asset folder for audio tests: real WAV files written on demand
// under sound/, and an engine configuration that looks there.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/app/EngineConfig.h"

namespace stackora::testing {

class AudioTestFolder {
public:
    // The random suffix keeps test processes running at the same time out of each other's folders.
    AudioTestFolder() {
        std::random_device seed;
        dir_ = std::filesystem::temp_directory_path() / ("stackora_audio_" + std::to_string(seed()));
        std::filesystem::create_directories(dir_ / "sound");
    }
    ~AudioTestFolder() {
        // With an error_code, remove_all reports a failure without throwing, which a destructor
        // must not do.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // A copy would delete the same folder a second time, perhaps while the other object still
    // needs it.
    AudioTestFolder(const AudioTestFolder&) = delete;
    AudioTestFolder& operator=(const AudioTestFolder&) = delete;

    // sound/NAME.wav: `frames` sample frames of a soft 440 Hz tone, integer PCM.
    void WriteWav(const std::string& name, int sampleRate, int channels, int bitsPerSample, int frames) const {
        const int sampleBytes = bitsPerSample / 8;
        const uint32_t dataBytes = static_cast<uint32_t>(frames) * channels * sampleBytes;
        std::string out;
        // WAV numbers are little-endian; shifting gives that order on any host.
        auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF); };
        auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF); };
        out += "RIFF";
        // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the fmt chunk, 8
        // for the data header, then the samples. For 4410 mono 16-bit frames that is 36 + 8820 =
        // 8856.
        u32(36 + dataBytes);
        out += "WAVEfmt ";
        u32(16);
        u16(1);  // integer PCM
        u16(static_cast<uint16_t>(channels));
        u32(static_cast<uint32_t>(sampleRate));
        u32(static_cast<uint32_t>(sampleRate * channels * sampleBytes));
        u16(static_cast<uint16_t>(channels * sampleBytes));
        u16(static_cast<uint16_t>(bitsPerSample));
        out += "data";
        u32(dataBytes);
        for (int f = 0; f < frames; ++f) {
            double s = 0.2 * std::sin(2 * M_PI * 440.0 * f / sampleRate);
            for (int c = 0; c < channels; ++c) {
                if (sampleBytes == 1) {
                    out += static_cast<char>(static_cast<uint8_t>(128 + s * 127));  // 8-bit WAV is unsigned
                } else {
                    // Scales to the signed range of the sample width: at 16 bits the peak is 0.2 *
                    // 32767, about 6553.
                    auto v = static_cast<int32_t>(s * ((1u << (bitsPerSample - 1)) - 1));
                    for (int i = 0; i < sampleBytes; ++i) out += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
                }
            }
        }
        WriteFile("sound/" + name + ".wav", out);
    }

    void WriteFile(const std::string& relative, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the file is complete on
        // return.
        std::ofstream(dir_ / relative, std::ios::binary) << bytes;
    }

    EngineConfig Config(AudioMode mode = AudioMode::Null) const {
        EngineConfig config;
        config.audio = mode;
        config.assetDirs = {dir_.string()};
        return config;
    }

private:
    std::filesystem::path dir_;
};

}  // namespace stackora::testing
