#pragma once
// A line of text cut into runs, each drawn with one font of a role's chain. All
// lengths are in ems: multiply by the text size in units.

#include <string>
#include <vector>

namespace stackora {

class Font;

struct TextRun {
    Font* font = nullptr;  // owned by the FontSystem that laid the text out; lives as long as it
    std::string text;  // UTF-8
    float x = 0;       // left edge, from the left edge of its line
    float width = 0;
    int line = 0;
};

struct TextLayout {
    std::vector<TextRun> runs;
    std::vector<float> lineWidths;
    float width = 0;     // the widest line
    // Height of each line's baseline above the middle of its box (negative: below). The
    // primary font's ascent-to-descent box is centred on the line.
    float baseline = 0;
    bool drawable = false;  // false when no font of the chain could be opened
};

}  // namespace stackora
