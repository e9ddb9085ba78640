/*
 * Gathers the distinct characters of all languages' texts and checks each against one font role.
 */
#include "game/text_sound/Strings.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/text/FontSystem.h"
#include "engine/text/Utf8.h"
#include "game/text_sound/StringTable.h"

namespace stackora {

void Strings::PrintAllStrings(FontSystem& fonts, const std::string& role) {
    // The set drops repeats and sorts by code point, so the logged characters come out in a fixed
    // order.
    std::set<char32_t> characters;
    for (Language language : StringTable::AllLanguages())
        for (const auto& [key, text] : StringTable::Get().Of(language))
            for (char32_t c : DecodeUtf8(text)) characters.insert(c);
    // Digits, these signs and the euro sign are checked even when no text contains them.
    for (char32_t c : std::u32string(U"0123456789 :()x[]/+=$\u20AC")) characters.insert(c);

    std::string missing, all;
    for (char32_t c : characters) {
        AppendUtf8(all, c);
        if (!fonts.HasGlyph(role, c)) AppendUtf8(missing, c);
    }
    if (!missing.empty()) Log::Error("missing characters: " + missing);
    Log::Info(all);
}

}  // namespace stackora
