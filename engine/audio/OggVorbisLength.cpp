#include "engine/audio/OggVorbisLength.h"

#include <cstdint>

namespace stackora {

namespace {

constexpr size_t PAGE_HEADER = 27;  // up to and with the segment count
constexpr uint64_t NO_GRANULE = ~uint64_t{0};  // a page on which no packet ends

unsigned Byte(std::string_view bytes, size_t at) { return static_cast<unsigned char>(bytes[at]); }

uint64_t Little(std::string_view bytes, size_t at, int size) {
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | Byte(bytes, at + i);
    return value;
}

}  // namespace

std::optional<double> OggVorbisLength(std::string_view bytes) {
    uint64_t rate = 0, samples = 0;
    size_t at = 0;
    // Walk the pages: each is a header, a table of segment sizes and the segments.
    while (at < bytes.size()) {
        if (at + PAGE_HEADER > bytes.size() || bytes.substr(at, 4) != "OggS") return std::nullopt;
        size_t segments = Byte(bytes, at + 26);
        size_t body = at + PAGE_HEADER + segments;
        if (body > bytes.size()) return std::nullopt;
        size_t bodySize = 0;
        for (size_t i = 0; i < segments; ++i) bodySize += Byte(bytes, at + PAGE_HEADER + i);
        if (body + bodySize > bytes.size()) return std::nullopt;
        if (at == 0) {
            // The identification packet: 0x01 "vorbis", version, channels, sample rate.
            if (bodySize < 16 || bytes.substr(body, 7) != "\x01vorbis") return std::nullopt;
            rate = Little(bytes, body + 12, 4);
        }
        // The granule position counts the samples up to the last packet that ends here.
        uint64_t granule = Little(bytes, at + 6, 8);
        if (granule != NO_GRANULE) samples = granule;
        at = body + bodySize;
    }
    if (rate == 0) return std::nullopt;
    return static_cast<double>(samples) / static_cast<double>(rate);
}

}  // namespace stackora
