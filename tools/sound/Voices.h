#pragma once
// The instruments the recipes play.

#include <cstdint>
#include <vector>

#include "tools/sound/Synth.h"

namespace stackora::synth {

// A soft mallet note, like a marimba bar: quick attack, warm fundamental, a bright
// overtone two octaves up that dies away first.
Signal Mallet(double frequency, double seconds);

// A knock on wood or hard plastic: a few short inharmonic modes over a contact click.
// `decay` is the time constant of the lowest mode.
Signal Knock(double frequency, double decay, double seconds, uint32_t seed);

// A soft sustained chord, slightly detuned for warmth, with gentle ends.
Signal Pad(const std::vector<double>& frequencies, double seconds, double attack, double release);

// A round plucked bass note.
Signal Bass(double frequency, double seconds);

}  // namespace stackora::synth
