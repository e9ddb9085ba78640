/*
 * Finds a picture's size by scanning text or header bytes, and returns nothing when no positive
 * size can be read. For an SVG, the root tag is cut out, Attribute picks values from it and Length
 * turns them into numbers, with the viewBox filling in for a missing side. For a PNG, two integers
 * are read at fixed offsets, so the caller needs to supply only the start of the file.
 */
#include "engine/render/PictureSize.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace stackora {

namespace {

// The value of attribute `name` inside an element's tag text, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        // Whitespace must come before the name, so a search for "width" does not stop at
        // "stroke-width".
        bool startsWord = pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t' ||
                                      tag[pos - 1] == '\r');
        size_t after = pos + name.size();
        while (after < tag.size() && tag[after] == ' ') ++after;
        if (startsWord && after < tag.size() && tag[after] == '=') {
            size_t quote = tag.find_first_of("\"'", after);
            if (quote == std::string_view::npos) return {};
            // The value ends at the same kind of quote that opened it, so the other kind may occur
            // inside.
            size_t end = tag.find(tag[quote], quote + 1);
            if (end == std::string_view::npos) return {};
            return tag.substr(quote + 1, end - quote - 1);
        }
        pos = after;
    }
    return {};
}

// A length in user units ("120", "120px"); other units and percentages do not count.
std::optional<float> Length(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // strtof needs a terminating zero, which a string_view does not promise.
    std::string s(text);
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    std::string_view rest(end);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    // "120" and "120px" give 120, while "50%" and "10mm" leave a rest that is refused. Writing !(v
    // > 0) also refuses NaN.
    if (end == s.c_str() || !(rest.empty() || rest == "px") || !(v > 0)) return std::nullopt;
    return v;
}

}  // namespace

std::optional<Vec2> ReadSvgSize(std::string_view svg) {
    size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view tag = svg.substr(start, end - start);
    auto width = Length(Attribute(tag, "width"));
    auto height = Length(Attribute(tag, "height"));
    if (width && height) return Vec2{*width, *height};
    std::string box(Attribute(tag, "viewBox"));
    float values[4];
    const char* p = box.c_str();
    for (float& v : values) {
        while (*p == ' ' || *p == ',') ++p;
        char* next = nullptr;
        v = std::strtof(p, &next);
        // No progress means fewer than four numbers, which also covers an absent viewBox.
        if (next == p) return std::nullopt;
        p = next;
    }
    if (!(values[2] > 0 && values[3] > 0)) return std::nullopt;
    // One side given: the other follows the viewBox's proportions.
    if (width) return Vec2{*width, *width * values[3] / values[2]};
    // For a viewBox of "0 0 200 100", width 50 alone gives height 50 * 100 / 200 = 25, and height
    // 50 alone gives width 100.
    if (height) return Vec2{*height * values[2] / values[3], *height};
    return Vec2{values[2], values[3]};
}

std::optional<Vec2> ReadPngSize(std::string_view bytes) {
    static constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
    // The signature takes 8 bytes, the chunk length 4 and the chunk name 4, so width starts at 16
    // and height at 20.
    if (bytes.size() < 24 || bytes.substr(0, 8) != SIGNATURE || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        // The unsigned cast stops bytes above 127 from sign-extending over the others. Bytes 0, 0,
        // 1, 44 give 256 + 44 = 300.
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0) return std::nullopt;
    return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace stackora
