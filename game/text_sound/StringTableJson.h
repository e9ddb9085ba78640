#pragma once
// The string table as JSON, for translators and checks (--list-strings).

#include <optional>
#include <string>

#include "game/text_sound/StringTable.h"

namespace stackora {

// The language of a --list-strings code ("zh-Hans" is ch_simple), or empty for an unknown code.
std::optional<Language> LanguageFromCode(const std::string& code);
// Every code, in table order, joined by `separator`, for help and error lines.
std::string JoinedLanguageCodes(const std::string& separator);
// { "eng": { key: text, ... }, ... } in table order, or one language's object.
std::string StringTableJson(std::optional<Language> only);

}  // namespace stackora
