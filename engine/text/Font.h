#pragma once
// One face of a font file. It is opened on first use at a fixed measuring size, and its
// metrics are given in ems (multiply by a text's size in units). Faces at the pixel
// sizes text is drawn at are opened on demand and kept.

#include <map>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace stackora {

class Font {
public:
    // `faceName` picks a face of a collection by its family name ("Noto Sans CJK JP");
    // empty takes the file's first face.
    explicit Font(std::string path, std::string faceName = "");
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return path_; }
    const std::string& FaceName() const { return faceName_; }
    // The family name of the face that was opened; empty when the font is not loaded.
    std::string FamilyName();
    // False when the file could not be opened (logged once).
    bool IsLoaded();
    bool HasGlyph(char32_t codepoint);
    // Advance width of a run of text, in ems.
    float MeasureWidth(std::string_view utf8);
    // Distance from the baseline up to the top of the line, and down (negative) to its bottom, in ems.
    float Ascent();
    float Descent();

    // The face at an em size in pixels, for drawing; null when the font is not loaded.
    // Owned by this font, valid while it lives.
    TTF_Font* Face(int pixelSize);

    // Measuring size: large, so rounding to whole pixels hardly shows in em widths.
    static constexpr int MEASURE_PIXELS = 128;

private:
    TTF_Font* Open(int pixelSize, long faceIndex) const;
    TTF_Font* OpenNamedFace();
    TTF_Font* MeasureFace();

    std::string path_;
    std::string faceName_;
    long faceIndex_ = 0;
    bool tried_ = false;
    TTF_Font* measureFace_ = nullptr;
    std::map<int, TTF_Font*> faces_;
};

}  // namespace stackora
