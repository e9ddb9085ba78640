#pragma once
// The characters as JSON, for checks and the people who draw them (--list-characters).

#include <optional>
#include <string>

#include "game/text_sound/StringTable.h"

namespace stackora {

// { "language": code, "characters": [ ... ] }: every free character, then every paid
// one, each with its number, whether it is paid, its unlock condition (class and goal,
// or null) or its price, its description in `language` (the texts keep to that
// language afterwards), its template, picture and colours. Read from the catalogue's
// resource without a scene; empty, with `error`, when that can't be read.
std::optional<std::string> CharacterListJson(Language language, std::string& error);

}  // namespace stackora
