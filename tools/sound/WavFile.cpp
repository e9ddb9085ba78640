/*
 * Builds the whole WAV image in memory, a 44-byte header and then the samples, and saves it with
 * one write. Put lays down the header numbers and the samples low byte first. The bytes go to a
 * temporary file, which is then renamed to the target.
 */
#include "tools/sound/WavFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace stackora::synth {

namespace {
// WAV is little-endian whatever the machine is.
void Put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

bool WriteWav(const std::string& path, const Signal& s, std::string& error) {
    constexpr int CHANNELS = 1, BITS = 16, BYTES_PER_SAMPLE = BITS / 8;
    const uint32_t dataBytes = static_cast<uint32_t>(s.size() * BYTES_PER_SAMPLE);

    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts the bytes after this field: the header less its first 8, plus the samples.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);  // size of the format chunk
    Put(out, 1, 2);   // PCM
    Put(out, CHANNELS, 2);
    Put(out, SAMPLE_RATE, 4);
    Put(out, SAMPLE_RATE * CHANNELS * BYTES_PER_SAMPLE, 4);
    Put(out, CHANNELS * BYTES_PER_SAMPLE, 2);
    Put(out, BITS, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (float x : s) {
        // Scaling by 32767 fits int16_t at both ends: 1.0 gives 32767, -1.0 gives -32767.
        long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
        Put(out, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xFFFF, 2);
    }

    std::string temp = path + ".tmp";
    {
        // The inner block closes the file before the rename.
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!file) {
            error = "cannot write " + temp;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // Built before the remove below, which overwrites ec.
        error = "cannot rename " + temp + " to " + path + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace stackora::synth
