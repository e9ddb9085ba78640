// Writes the game's sound clips: sound_synth OUT_DIR NAME...
// Each NAME becomes OUT_DIR/NAME.wav.

#include <filesystem>
#include <iostream>
#include <string>

#include "tools/sound/Recipes.h"
#include "tools/sound/WavFile.h"

using namespace stackora::synth;

// Handles the names in order and stops at the first failure, so clips written before it stay in
// OUT_DIR. Returns 2 for bad usage, 1 for a failure and 0 when each clip was written.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: sound_synth OUT_DIR NAME...\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // A directory that already exists is not an error here.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::cerr << "sound_synth: cannot create " << dir.string() << ": " << ec.message() << "\n";
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const std::string name = argv[i];
        auto clip = Synthesise(name);
        if (!clip) {
            std::cerr << "sound_synth: there is no recipe for the sound '" << name << "'\n";
            return 1;
        }
        if (clip->empty()) {
            std::cerr << "sound_synth: the recipe for '" << name << "' made no samples\n";
            return 1;
        }
        // WriteWav would clamp samples beyond full scale and flatten the wave, so loud clips are
        // scaled first. A peak of exactly 1.0 counts as loud; quieter clips keep their level.
        if (float peak = Peak(*clip); peak >= 1.0f) {
            std::cerr << "sound_synth: '" << name << "' peaks at " << peak << "; scaled down to avoid clipping\n";
            Normalise(*clip, 0.99);
        }
        std::string error;
        if (!WriteWav((dir / (name + ".wav")).string(), *clip, error)) {
            std::cerr << "sound_synth: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
