/*
 * Opens one face of a font file through SDL_ttf and reports its metrics in ems. Metrics and glyph
 * queries go through MeasureFace, which opens the measuring face on first use and settles which
 * face index of a collection applies. Face relies on that index to open the drawing sizes, and
 * keeps them by pixel size.
 */
#include "engine/text/Font.h"

#include <SDL2/SDL_ttf.h>

#include <string>

#include "engine/core/Log.h"

namespace stackora {

Font::Font(std::string path, std::string faceName) : path_(std::move(path)), faceName_(std::move(faceName)) {}

Font::~Font() {
    // TTF may already be shut down if the font system went first; faces are then gone.
    if (!TTF_WasInit()) return;
    // The measuring face is never put in `faces_`, so no face is closed twice.
    if (measureFace_) TTF_CloseFont(measureFace_);
    for (auto& [size, face] : faces_) TTF_CloseFont(face);
}

TTF_Font* Font::Open(int pixelSize, long faceIndex) const {
    TTF_Font* face = TTF_OpenFontIndex(path_.c_str(), pixelSize, faceIndex);
    if (face) TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    return face;
}

TTF_Font* Font::OpenNamedFace() {
    TTF_Font* first = Open(MEASURE_PIXELS, 0);
    if (!first) {
        Log::Warning("missing font " + path_ + " (" + TTF_GetError() + "); the next font of its chain stands in");
        return nullptr;
    }
    if (faceName_.empty()) return first;
    // A collection names its faces only once they are open, so try them in turn.
    long count = TTF_FontFaces(first);
    for (long i = 0; i < count; ++i) {
        // `first` doubles as face 0 and stays open throughout the loop: it is the fallback when no
        // name matches, and is closed only when another face is chosen.
        TTF_Font* face = i == 0 ? first : Open(MEASURE_PIXELS, i);
        const char* family = face ? TTF_FontFaceFamilyName(face) : nullptr;
        if (family && faceName_ == family) {
            if (face != first) TTF_CloseFont(first);
            faceIndex_ = i;
            return face;
        }
        if (face && face != first) TTF_CloseFont(face);
    }
    Log::Warning("font " + path_ + " has no face \"" + faceName_ + "\"; using its first face");
    return first;
}

TTF_Font* Font::MeasureFace() {
    if (!tried_) {
        // Set before opening, so a missing file is tried and logged once, not at every query.
        tried_ = true;
        measureFace_ = OpenNamedFace();
    }
    return measureFace_;
}

std::string Font::FamilyName() {
    TTF_Font* face = MeasureFace();
    const char* family = face ? TTF_FontFaceFamilyName(face) : nullptr;
    return family ? family : "";
}

bool Font::IsLoaded() { return MeasureFace() != nullptr; }

bool Font::HasGlyph(char32_t codepoint) {
    TTF_Font* face = MeasureFace();
    return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(codepoint)) != 0;
}

float Font::MeasureWidth(std::string_view utf8) {
    TTF_Font* face = MeasureFace();
    if (!face || utf8.empty()) return 0;
    int w = 0, h = 0;
    // The C call needs a terminating null, which a string_view does not promise, hence the copy.
    if (TTF_SizeUTF8(face, std::string(utf8).c_str(), &w, &h) != 0) return 0;
    // At 128 pixels to the em, a run 320 pixels wide measures 2.5 ems.
    return static_cast<float>(w) / MEASURE_PIXELS;
}

float Font::Ascent() {
    TTF_Font* face = MeasureFace();
    // Without a font, this 0.8 and the -0.2 of Descent make a line exactly one em high.
    return face ? static_cast<float>(TTF_FontAscent(face)) / MEASURE_PIXELS : 0.8f;
}

float Font::Descent() {
    TTF_Font* face = MeasureFace();
    return face ? static_cast<float>(TTF_FontDescent(face)) / MEASURE_PIXELS : -0.2f;
}

TTF_Font* Font::Face(int pixelSize) {
    // MeasureFace has to run first, as it sets the `faceIndex_` used below.
    if (!MeasureFace() || pixelSize < 1) return nullptr;
    if (pixelSize == MEASURE_PIXELS) return measureFace_;
    auto it = faces_.find(pixelSize);
    if (it != faces_.end()) return it->second;
    TTF_Font* face = Open(pixelSize, faceIndex_);
    // A failed open is kept as null too, so that size is not tried again.
    faces_[pixelSize] = face;
    return face;
}

}  // namespace stackora
