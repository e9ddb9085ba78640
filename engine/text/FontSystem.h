#pragma once
// Fonts by role ("main", "regular", ...). Each role is a fallback chain of font files
// listed in assets/fonts.json; text is cut into runs by the first font of the chain
// that has each character, so mixed scripts show whole. A missing font file is logged
// and skipped; with no font at all, text is measured approximately and not drawn.
//
// A chain entry may be a collection with a face per language, written
// {"file": F, "faces": {"ja": "Noto Sans CJK JP", ..., "*": "Noto Sans CJK SC"}}: the
// chain takes the face of the current language, else the "*" face, else leaves the
// entry out. Shared Chinese and Japanese characters thus show their regional forms.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/AssetPaths.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace stackora {

class FontSystem {
public:
    explicit FontSystem(const AssetPaths& paths);
    ~FontSystem();
    FontSystem(const FontSystem&) = delete;
    FontSystem& operator=(const FontSystem&) = delete;

    static constexpr std::string_view DEFAULT_ROLE = "main";
    // Advance per character, in ems, when no font can be opened.
    static constexpr float APPROXIMATE_ADVANCE = 0.55f;

    // The language whose faces the chains take, as a language code ("ja", "zh-Hant");
    // empty (the start) and any code without faces of its own take the "*" faces. Text
    // laid out before a change keeps the fonts it was measured with.
    void SetLanguage(std::string code);

    // The fonts of a role, in fallback order, for the current language. An unknown role
    // uses "main" (logged once). The fonts are owned by this system and live as long as
    // it does; the list itself is valid until the next SetLanguage.
    const std::vector<Font*>& Chain(std::string_view role);
    // Whether any font of the role's chain has the character.
    bool HasGlyph(std::string_view role, char32_t codepoint);
    // Lines are separated by '\n'.
    TextLayout Layout(std::string_view role, std::string_view utf8);

private:
    // A font file of a chain, with its face per language code when it is a collection.
    struct ChainEntry {
        std::string file;
        std::map<std::string, std::string, std::less<>> faces;
    };

    // Reads fonts.json on first use, so an engine that shows no text never needs it.
    void LoadRoles();
    Font* FontFor(const ChainEntry& entry);

    const AssetPaths& paths_;
    std::vector<std::unique_ptr<Font>> fonts_;
    std::map<std::string, std::vector<ChainEntry>, std::less<>> roles_;
    std::map<std::string, std::vector<Font*>, std::less<>> chains_;  // of language_, built on first use
    std::string language_;
    std::set<std::string, std::less<>> warnedRoles_;
    std::set<char32_t> warnedCharacters_;
    bool warnedNoFont_ = false;
    bool rolesLoaded_ = false;
};

}  // namespace stackora
