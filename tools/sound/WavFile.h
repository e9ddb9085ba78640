#pragma once
// Writes a signal as a 16-bit mono PCM WAV file at SAMPLE_RATE.

#include <string>

#include "tools/sound/Synth.h"

namespace stackora::synth {

// Samples beyond [-1, 1] are clamped. The file appears whole or not at all (it is
// written beside the target and renamed). On failure returns false and says why.
bool WriteWav(const std::string& path, const Signal& s, std::string& error);

}  // namespace stackora::synth
