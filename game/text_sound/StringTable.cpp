/*
 * Loads the texts of all the languages in one pass and gives out a dictionary per language. The
 * first call of Get builds the table: the constructor walks AllLanguages, turns Name into a path
 * under strings/, reads that file whole and passes it to ReadDictionary. A file that fails costs
 * only its own language, which keeps an empty dictionary while the loop goes on. The table is
 * const from then on, so references from Of hold for the rest of the program.
 */
#include "game/text_sound/StringTable.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/AssetPaths.h"

namespace stackora {

const std::vector<Language>& StringTable::AllLanguages() {
    // The constructor loads just what is listed here, so a new enum value needs an entry too, or
    // Of throws for it.
    static const std::vector<Language> all = {Language::eng, Language::rus, Language::ch_simple, Language::fr,
                                              Language::de,  Language::it,  Language::jp,        Language::pt,
                                              Language::es,  Language::ch_traditional};
    return all;
}

const char* StringTable::Name(Language language) {
    switch (language) {
        case Language::eng: return "eng";
        case Language::rus: return "rus";
        case Language::ch_simple: return "ch_simple";
        case Language::fr: return "fr";
        case Language::de: return "de";
        case Language::it: return "it";
        case Language::jp: return "jp";
        case Language::pt: return "pt";
        case Language::es: return "es";
        case Language::ch_traditional: return "ch_traditional";
    }
    // Reached only by a value outside the enum; without a default case the compiler can warn about
    // a language left out above.
    return "eng";
}

const char* StringTable::Code(Language language) {
    switch (language) {
        case Language::eng: return "en";
        case Language::rus: return "ru";
        case Language::ch_simple: return "zh-Hans";
        case Language::fr: return "fr";
        case Language::de: return "de";
        case Language::it: return "it";
        case Language::jp: return "ja";
        case Language::pt: return "pt";
        case Language::es: return "es";
        case Language::ch_traditional: return "zh-Hant";
    }
    return "en";
}

StringTable::StringTable() {
    AssetPaths paths;
    for (Language language : AllLanguages()) {
        // Creates the entry before anything can fail, so Of finds an empty dictionary even for a
        // language whose file was refused.
        Dictionary& dictionary = dictionaries_[language];
        std::string file = paths.Resolve(std::string("strings/") + Name(language) + ".json");
        std::ifstream in(file, std::ios::binary);
        // A file that did not open yields no characters, and the empty text is then refused as
        // JSON.
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        auto texts = file.empty() ? std::nullopt : ReadDictionary(text);
        if (!texts) {
            // The language then shows its keys in brackets.
            Log::Error(std::string("no texts for language ") + Name(language) + " (strings/" + Name(language) + ".json)");
            continue;
        }
        dictionary = std::move(*texts);
    }
}

std::optional<StringTable::Dictionary> StringTable::ReadDictionary(std::string_view fileText) {
    // The false turns exceptions off: malformed text comes back as a discarded value, which is no
    // object and ends in nullopt below.
    const nlohmann::json texts = nlohmann::json::parse(fileText, nullptr, false);
    if (!texts.is_object()) return std::nullopt;
    Dictionary dictionary;
    // For example, {"A": "x", "B": 3} gives a dictionary with A alone; {} gives an empty
    // dictionary, not nullopt.
    for (const auto& [key, text] : texts.items())
        if (text.is_string()) dictionary[key] = text.get<std::string>();
    return dictionary;
}

const StringTable& StringTable::Get() {
    static const StringTable table;
    return table;
}

// A const map has no operator[]; at() throws std::out_of_range for a language without an entry.
const StringTable::Dictionary& StringTable::Of(Language language) const { return dictionaries_.at(language); }

}  // namespace stackora
