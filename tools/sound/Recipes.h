#pragma once
// One recipe per sound of the game, found by the sound's name.

#include <optional>
#include <string_view>

#include "tools/sound/Synth.h"

namespace stackora::synth {

// The finished clip named `name` ("click", "correct_3", ...), or nothing for an unknown name.
std::optional<Signal> Synthesise(std::string_view name);

}  // namespace stackora::synth
