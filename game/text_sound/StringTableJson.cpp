#include "game/text_sound/StringTableJson.h"

#include <nlohmann/json.hpp>

#include "game/text_sound/Strings.h"

namespace stackora {

std::optional<Language> LanguageFromCode(const std::string& code) {
    static const std::pair<const char*, Language> CODES[] = {
        {"en", Language::eng}, {"ru", Language::rus}, {"zh-Hans", Language::ch_simple}, {"fr", Language::fr},
        {"de", Language::de},  {"it", Language::it},  {"ja", Language::jp},            {"pt", Language::pt},
        {"es", Language::es},  {"zh-Hant", Language::ch_traditional}};
    for (const auto& [name, language] : CODES)
        if (code == name) return language;
    return std::nullopt;
}

std::string StringTableJson(std::optional<Language> only) {
    auto languageObject = [](Language language) {
        nlohmann::ordered_json texts = nlohmann::ordered_json::object();
        const auto& dictionary = StringTable::Get().Of(language);
        for (const char* key : Strings::ALL_KEYS)
            if (auto it = dictionary.find(key); it != dictionary.end()) texts[key] = it->second;
        return texts;
    };
    if (only) return languageObject(*only).dump(2);
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    for (Language language : StringTable::AllLanguages()) all[StringTable::Name(language)] = languageObject(language);
    return all.dump(2);
}

}  // namespace stackora
