#pragma once
// The challenge catalogue as JSON, for checks and translators (--list-challenges).

#include <string>

#include "game/text_sound/StringTable.h"

namespace stackora {

// { "daylyChallenes1": [...], "daylyChallenes2": [...], "daylyChallenes3": [...], "all": [...],
//   "special": [...] }, each entry { number, class, goalHeight, score, unstable, description,
// and the class's own parameters by their field names }, with descriptions in `language`.
// The current language is the same afterwards.
std::string ChallengeCatalogueJson(Language language);

}  // namespace stackora
