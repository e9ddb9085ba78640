#pragma once
// Texts in the language chosen once at start-up from the device's language.

#include <string>

#include "engine/platform/Platform.h"
#include "game/text_sound/StringTable.h"

namespace stackora {

class WKStringManager {
public:
    static WKStringManager& GetInstance();

    // Chooses the language from the platform's (the engine's) language and locale, and
    // has the engine's fonts take that language's faces.
    void SelectLanguage();
    // Texts from now on come from this language (fonts are not touched).
    void UseLanguage(Language language);
    // The text of a key: " " for the empty key, "[KEY]" for a key the language lacks.
    std::string GetString(const std::string& stringId) const;
    Language CurrentLanguage() const { return current; }

    // French, German, Italian, Japanese, Portuguese, Russian, Spanish and both written
    // Chinese get their table, everything else English; the locale "pt_BR" always Portuguese.
    static Language LanguageFor(SystemLanguage language, const std::string& preciseLocale);

    const StringTable::Dictionary* curLangDict = &StringTable::Get().Of(Language::eng);
    Language current = Language::eng;
};

}  // namespace stackora
