#pragma once
// The texts of the ten languages, read once from assets/strings/NAME.json and never
// changed afterwards. Every language holds the same keys.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stackora {

enum class Language { eng, rus, ch_simple, fr, de, it, jp, pt, es, ch_traditional };

class StringTable {
public:
    using Dictionary = std::map<std::string, std::string>;

    static const StringTable& Get();
    static const std::vector<Language>& AllLanguages();
    // The dictionary's name ("ch_simple"), which is also its file name.
    static const char* Name(Language language);
    // The language's code ("zh-Hans"), as --list-strings takes it and fonts pick faces by.
    static const char* Code(Language language);

    const Dictionary& Of(Language language) const;

    // The texts of one language's file: a JSON object of key to text. Entries whose value
    // is not a text are left out; empty when the file is no such object.
    static std::optional<Dictionary> ReadDictionary(std::string_view fileText);

private:
    StringTable();
    std::map<Language, Dictionary> dictionaries_;
};

}  // namespace stackora
