/*
 * Picks the game's language and answers text lookups from that language's dictionary.
 * SelectLanguage reads the platform's settings, so an engine must be current when it is called;
 * until a language is chosen GetString answers in English, the default in the header.
 */
#include "game/text_sound/WKStringManager.h"

#include "engine/app/Engine.h"
#include "engine/text/FontSystem.h"

namespace stackora {

WKStringManager& WKStringManager::GetInstance() {
    static WKStringManager instance;
    return instance;
}

Language WKStringManager::LanguageFor(SystemLanguage language, const std::string& preciseLocale) {
    Language chosen = Language::eng;
    switch (language) {
        case SystemLanguage::French: chosen = Language::fr; break;
        case SystemLanguage::German: chosen = Language::de; break;
        case SystemLanguage::Italian: chosen = Language::it; break;
        case SystemLanguage::Japanese: chosen = Language::jp; break;
        case SystemLanguage::Portuguese: chosen = Language::pt; break;
        case SystemLanguage::Russian: chosen = Language::rus; break;
        case SystemLanguage::Spanish: chosen = Language::es; break;
        case SystemLanguage::ChineseSimplified: chosen = Language::ch_simple; break;
        case SystemLanguage::ChineseTraditional: chosen = Language::ch_traditional; break;
        default: break;
    }
    // Comes after the switch so that it overrides it: an English system language with the locale
    // pt_BR gives Portuguese.
    if (preciseLocale == "pt_BR") chosen = Language::pt;
    return chosen;
}

void WKStringManager::SelectLanguage() {
    const Platform& platform = Engine::Current().GetPlatform();
    // Must come before the font call, which reads the current language set here.
    UseLanguage(LanguageFor(platform.GetSystemLanguage(), platform.PreciseLocale()));
    // Chinese and Japanese share characters but not their forms: the fonts follow the texts.
    Engine::Current().Fonts().SetLanguage(StringTable::Code(current));
}

void WKStringManager::UseLanguage(Language language) {
    current = language;
    // A plain pointer is enough: it points into the StringTable that Get keeps until the program
    // ends.
    curLangDict = &StringTable::Get().Of(current);
}

std::string WKStringManager::GetString(const std::string& stringId) const {
    if (stringId.empty()) return " ";
    auto it = curLangDict->find(stringId);
    if (it != curLangDict->end()) return it->second;
    return "[" + stringId + "]";
}

}  // namespace stackora
