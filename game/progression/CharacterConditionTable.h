#pragma once
// Which condition unlocks each free character, and with what goal: the fixed list
// GameData feeds. Index = free character id; character 0 (no character) has none.

#include <array>
#include <memory>
#include <vector>

#include "game/progression/CharacterChallengeBase.h"
#include "game/progression/DailyChallengePicks.h"

namespace stackora {

enum class CharacterConditionKind {
    none,
    completeChallenge,
    height,
    perfectLandings,
    playChallenge,
    playEndlessMode,
    upgrades,
};

struct CharacterCondition {
    CharacterConditionKind kind;
    int goal;  // a total; heights are scores, as shown during play
};

inline constexpr int CHARACTER_CONDITION_COUNT = 30;

inline constexpr std::array<CharacterCondition, CHARACTER_CONDITION_COUNT> CHARACTER_CONDITIONS = {{
    {CharacterConditionKind::none, 0},
    {CharacterConditionKind::completeChallenge, 1},  // 1
    {CharacterConditionKind::height, 50},
    {CharacterConditionKind::perfectLandings, 10},
    {CharacterConditionKind::upgrades, 3},
    {CharacterConditionKind::completeChallenge, 5},  // 5
    {CharacterConditionKind::playChallenge, 30},
    {CharacterConditionKind::perfectLandings, 20},
    {CharacterConditionKind::playEndlessMode, 30},
    {CharacterConditionKind::height, 100},
    {CharacterConditionKind::perfectLandings, 30},  // 10
    {CharacterConditionKind::completeChallenge, 20},
    {CharacterConditionKind::playEndlessMode, 100},
    {CharacterConditionKind::playChallenge, 100},
    {CharacterConditionKind::height, 150},
    {CharacterConditionKind::playChallenge, 200},  // 15
    {CharacterConditionKind::upgrades, 10},
    {CharacterConditionKind::playEndlessMode, 200},
    {CharacterConditionKind::upgrades, 20},
    {CharacterConditionKind::height, 250},
    {CharacterConditionKind::completeChallenge, NORMAL_CHALLENGE_COUNT},  // 20: every normal challenge
    {CharacterConditionKind::playEndlessMode, 250},
    {CharacterConditionKind::height, 300},
    {CharacterConditionKind::playChallenge, 70},
    {CharacterConditionKind::upgrades, 22},
    {CharacterConditionKind::height, 350},  // 25
    {CharacterConditionKind::playEndlessMode, 300},
    {CharacterConditionKind::playChallenge, 150},
    {CharacterConditionKind::height, 450},
    {CharacterConditionKind::upgrades, 24},
}};

// The class that checks a condition, by its name in the code ("CharacterChallengeHeight"),
// or empty for none.
const char* ClassNameOf(CharacterConditionKind kind);
// A new, not completed condition; null for none.
std::unique_ptr<CharacterChallengeBase> MakeCharacterChallenge(const CharacterCondition& condition);
// The whole list, at its indices; slot 0 empty.
std::vector<std::unique_ptr<CharacterChallengeBase>> MakeCharacterChallenges();

}  // namespace stackora
