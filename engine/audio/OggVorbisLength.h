#pragma once
// The length of an Ogg Vorbis stream read from its pages, without decoding it: the
// sample rate from the identification header, the sample count from the last page's
// granule position. Clips know their length even where no audio device decodes them.

#include <optional>
#include <string_view>

namespace stackora {

// Seconds; empty when `bytes` is not an Ogg Vorbis stream we can read.
std::optional<double> OggVorbisLength(std::string_view bytes);

}  // namespace stackora
