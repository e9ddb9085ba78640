/*
 * Builds a whole challenge catalogue in the requested language and writes its lists out as
 * indented JSON. Challenges compose their description when constructed, so the language matters
 * while the catalogue is being built and no longer when the entries are written.
 */
#include "game/progression/ChallengeCatalogueJson.h"

#include <nlohmann/json.hpp>

#include "game/gameplay/PlayState.h"
#include "game/progression/ChallengePerfectLandings.h"
#include "game/progression/ChallengeReachGoal.h"
#include "game/progression/ChallengeReachGoalLimitedFigures.h"
#include "game/progression/ChallengeUseAtLeastShapes.h"
#include "game/progression/Challenges.h"
#include "game/text_sound/WKStringManager.h"

namespace stackora {

namespace {

// The ordered JSON type keeps keys in insertion order, so the order of these statements is the
// order in the output. The score comes from the same conversion the description uses, so the two
// agree.
nlohmann::ordered_json Entry(ChallengeBase& challenge) {
    nlohmann::ordered_json entry;
    entry["number"] = challenge.GetNumber();
    entry["class"] = challenge.ClassName();
    entry["goalHeight"] = challenge.GoalHeight();
    entry["score"] = PlayState::HeightToScore(challenge.GoalHeight());
    entry["unstable"] = challenge.IsUnstableFigures();
    entry["description"] = challenge.GetDescription();
    // Each class's own parameters (a subclass shares its base's).
    if (auto* rock = dynamic_cast<ChallengeReachGoalRock*>(&challenge)) entry["rockValue"] = rock->rockValue;
    // The casts also match derived classes, so a subclass reports the inherited parameter without
    // a line of its own here.
    if (auto* limited = dynamic_cast<ChallengeReachGoalLimitedFigures*>(&challenge)) entry["limit"] = limited->limit;
    if (auto* perfect = dynamic_cast<ChallengePerfectLandings*>(&challenge)) entry["goal"] = perfect->goal;
    if (auto* least = dynamic_cast<ChallengeUseAtLeastShapes*>(&challenge)) entry["figuresCount"] = least->figuresCount;
    return entry;
}

nlohmann::ordered_json List(const Challenges::List& list) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& challenge : list) out.push_back(Entry(*challenge));
    return out;
}

}  // namespace

std::string ChallengeCatalogueJson(Language language) {
    WKStringManager& strings = WKStringManager::GetInstance();
    const Language before = strings.CurrentLanguage();
    strings.UseLanguage(language);
    // Must be constructed between the two UseLanguage calls: earlier, its texts would be in the
    // caller's language; later, the caller's language would already be back.
    const Challenges catalogue;
    strings.UseLanguage(before);

    nlohmann::ordered_json out;
    out["daylyChallenes1"] = List(catalogue.daylyChallenes1);
    out["daylyChallenes2"] = List(catalogue.daylyChallenes2);
    out["daylyChallenes3"] = List(catalogue.daylyChallenes3);
    out["all"] = List(catalogue.all);
    out["special"] = List(catalogue.special);
    return out.dump(2);
}

}  // namespace stackora
