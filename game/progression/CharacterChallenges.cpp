/*
 * Checks unlock conditions against reported events and words them for the player. Conditions built
 * on a total store no count: they compare the number sent with one kind of action to the goal, and
 * those with a progress text read their total from GameData. Perfect landings ignore the number
 * sent and keep their own streak. No report takes a completion back.
 */
#include "game/progression/CharacterChallenges.h"

#include "game/progression/GameData.h"
#include "game/text_sound/WKStringManager.h"

namespace stackora {

namespace {
using Action = CharacterChallengeAction;

std::string DescriptionOf(const char* key, int goal) {
    std::string text = WKStringManager::GetInstance().GetString(key);
    std::string number = std::to_string(goal), composed;
    // Works byte by byte, which leaves UTF-8 letters whole because "%" never occurs inside a
    // multi-byte one. With goal 30, "Play %" becomes "Play 30".
    for (char c : text) composed += c == '%' ? number : std::string(1, c);
    return composed;
}
}  // namespace

CharacterChallengeTotal::CharacterChallengeTotal(int goal, CharacterChallengeAction counted, const char* descriptionKey)
    : goal(goal), counted(counted) {
    descriptionText = DescriptionOf(descriptionKey, goal);
}

void CharacterChallengeTotal::ReportAction(CharacterChallengeAction action, int data) {
    // The data is the total so far, not an increment: with goal 3, three reports of 1 complete
    // nothing. A total that jumps past the goal still counts.
    if (action == counted && data >= goal) Complete();
}

std::string CharacterChallengeTotal::ProgressOf(int total) const {
    // The total isn't capped, so 35 with goal 30 reads "35 / 30".
    return std::to_string(total) + " / " + std::to_string(goal);
}

CharacterChallengeCompleteChallenge::CharacterChallengeCompleteChallenge(int goal)
    : CharacterChallengeTotal(goal, Action::completeChallenge, "CHARACTER_CHALLENGE_CHALLENGES") {}

std::string CharacterChallengeCompleteChallenge::GetProgressString() {
    return ProgressOf(GameData::GetInstance().GetChallengesCompleted());
}

CharacterChallengeHeight::CharacterChallengeHeight(int goal)
    : CharacterChallengeTotal(goal, Action::height, "CHARACTER_CHALLENGE_HEIGHT") {}

CharacterChallengePlayChallenge::CharacterChallengePlayChallenge(int goal)
    : CharacterChallengeTotal(goal, Action::playChallenge, "CHARACTER_CHALLENGE_PLAY_CHALLENGE") {}

std::string CharacterChallengePlayChallenge::GetProgressString() {
    return ProgressOf(GameData::GetInstance().GetChallengesPlayed());
}

CharacterChallengePlayEndlessMode::CharacterChallengePlayEndlessMode(int goal)
    : CharacterChallengeTotal(goal, Action::endGameInEndlessMode, "CHARACTER_CHALLENGE_ENDLESS_MODE") {}

std::string CharacterChallengePlayEndlessMode::GetProgressString() {
    return ProgressOf(GameData::GetInstance().GamesPlayed());
}

CharacterChallengeUpgrades::CharacterChallengeUpgrades(int goal)
    : CharacterChallengeTotal(goal, Action::buyUpgrade, "CHARACTER_CHALLENGE_UPGRADES") {}

std::string CharacterChallengeUpgrades::GetProgressString() {
    return ProgressOf(GameData::GetInstance().GetUpgradesPurchased());
}

CharacterChallengePerfectLandings::CharacterChallengePerfectLandings(int goal) : goal(goal) {
    descriptionText = DescriptionOf("CHARACTER_CHALLENGE_PERFECT_LANDINGS", goal);
}

void CharacterChallengePerfectLandings::ReportAction(CharacterChallengeAction action, int) {
    if (action == Action::nonPerfectLand || action == Action::startRound) inARow = 0;
    if (action != Action::perfectLand) return;
    // Counted before the comparison, so goal 10 is met by the tenth perfect landing itself. After
    // nine perfect landings and a plain one the streak is 0 and ten more are needed. Landings past
    // the goal call Complete again, which changes nothing.
    if (++inARow >= goal) Complete();
}

}  // namespace stackora
