#pragma once
// The challenge catalogue: fresh challenge objects for every entry of the tables
// (ChallengeTables.h), with their descriptions in the current language. Build one
// wherever it is needed; never keep it, so each run starts with fresh counters and
// descriptions follow the language.

#include <memory>
#include <span>
#include <vector>

#include "game/progression/ChallengeBase.h"
#include "game/progression/ChallengeTables.h"

namespace stackora {

class Challenges {
public:
    // Each entry is owned by the lists and by whoever keeps a copy of its pointer: a
    // challenge taken for a run lives as long as that run holds it.
    using List = std::vector<std::shared_ptr<ChallengeBase>>;

    // Fills the lists in the order of the fields; each entry's number is its position.
    Challenges();

    // Daily table k + 1 for daily slot k (0 to 2); an empty list for any other slot.
    const List& DailyTable(int slot) const;
    // One fresh challenge of an entry.
    static std::shared_ptr<ChallengeBase> Make(const ChallengeEntry& entry);

    List daylyChallenes1, daylyChallenes2, daylyChallenes3;
    List all;      // the normal challenges
    List special;  // the special challenges, which no screen offers

private:
    static List MakeList(std::span<const ChallengeEntry> entries);
};

}  // namespace stackora
