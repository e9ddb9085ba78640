/*
 * Turns rows of the condition table into condition objects, or into the class names used in the
 * character list. The two switches have to stay in step: a new kind needs a case in both. Rows
 * hold only a kind and a goal, so every object made starts uncompleted, with its own streak if it
 * counts one.
 */
#include "game/progression/CharacterConditionTable.h"

#include "game/progression/CharacterChallenges.h"

namespace stackora {

const char* ClassNameOf(CharacterConditionKind kind) {
    switch (kind) {
        case CharacterConditionKind::none: return "";
        case CharacterConditionKind::completeChallenge: return "CharacterChallengeCompleteChallenge";
        case CharacterConditionKind::height: return "CharacterChallengeHeight";
        case CharacterConditionKind::perfectLandings: return "CharacterChallengePerfectLandings";
        case CharacterConditionKind::playChallenge: return "CharacterChallengePlayChallenge";
        case CharacterConditionKind::playEndlessMode: return "CharacterChallengePlayEndlessMode";
        case CharacterConditionKind::upgrades: return "CharacterChallengeUpgrades";
    }
    // Reached only by a value outside the enum. Without a default case, compilers that check enum
    // switches can point out a kind left unhandled.
    return "";
}

std::unique_ptr<CharacterChallengeBase> MakeCharacterChallenge(const CharacterCondition& condition) {
    int goal = condition.goal;
    switch (condition.kind) {
        // Callers have to test for null before using the result.
        case CharacterConditionKind::none: return nullptr;
        case CharacterConditionKind::completeChallenge: return std::make_unique<CharacterChallengeCompleteChallenge>(goal);
        case CharacterConditionKind::height: return std::make_unique<CharacterChallengeHeight>(goal);
        case CharacterConditionKind::perfectLandings: return std::make_unique<CharacterChallengePerfectLandings>(goal);
        case CharacterConditionKind::playChallenge: return std::make_unique<CharacterChallengePlayChallenge>(goal);
        case CharacterConditionKind::playEndlessMode: return std::make_unique<CharacterChallengePlayEndlessMode>(goal);
        case CharacterConditionKind::upgrades: return std::make_unique<CharacterChallengeUpgrades>(goal);
    }
    return nullptr;
}

std::vector<std::unique_ptr<CharacterChallengeBase>> MakeCharacterChallenges() {
    std::vector<std::unique_ptr<CharacterChallengeBase>> list;
    // The null for kind none is stored too. Skipping it would move every later condition down one
    // place, so character 1's condition would sit at index 0.
    for (const CharacterCondition& condition : CHARACTER_CONDITIONS) list.push_back(MakeCharacterChallenge(condition));
    return list;
}

}  // namespace stackora
