/*
 * Turns the string table into JSON text and maps language codes to languages. Codes such as
 * zh-Hans select a language, while the full listing is keyed by names such as ch_simple.
 */
#include "game/text_sound/StringTableJson.h"

#include <nlohmann/json.hpp>

#include "game/text_sound/Strings.h"

namespace stackora {

std::optional<Language> LanguageFromCode(const std::string& code) {
    for (Language language : StringTable::AllLanguages())
        if (code == StringTable::Code(language)) return language;
    return std::nullopt;
}

std::string JoinedLanguageCodes(const std::string& separator) {
    std::string joined;
    // With a comma as separator this gives en,ru,zh-Hans and so on, with none before the first or
    // after the last.
    for (Language language : StringTable::AllLanguages())
        joined += (joined.empty() ? "" : separator) + StringTable::Code(language);
    return joined;
}

std::string StringTableJson(std::optional<Language> only) {
    auto languageObject = [](Language language) {
        // ordered_json keeps insertion order, so texts follow ALL_KEYS instead of the dictionary's
        // sorted order; a key that is in a file but not in ALL_KEYS is left out.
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
