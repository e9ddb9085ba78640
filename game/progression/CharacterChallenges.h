#pragma once
// The unlock conditions of the free characters. Each is built with its goal and
// writes its description once, in the current language, every "%" of the text
// standing for the goal.

#include <string>

#include "game/progression/CharacterChallengeBase.h"

namespace stackora {

// Met by the first report of one action whose running total (its data) reaches the goal.
class CharacterChallengeTotal : public CharacterChallengeBase {
public:
    void ReportAction(CharacterChallengeAction action, int data) override;

    int goal;

protected:
    CharacterChallengeTotal(int goal, CharacterChallengeAction counted, const char* descriptionKey);
    // "total / goal".
    std::string ProgressOf(int total) const;

private:
    CharacterChallengeAction counted;
};

// Challenges completed, normal and special together.
class CharacterChallengeCompleteChallenge final : public CharacterChallengeTotal {
public:
    explicit CharacterChallengeCompleteChallenge(int goal);
    std::string GetProgressString() override;
};

// A score reached in any run; no progress text.
class CharacterChallengeHeight final : public CharacterChallengeTotal {
public:
    explicit CharacterChallengeHeight(int goal);
};

// Challenge runs started.
class CharacterChallengePlayChallenge final : public CharacterChallengeTotal {
public:
    explicit CharacterChallengePlayChallenge(int goal);
    std::string GetProgressString() override;
};

// Endless games finished.
class CharacterChallengePlayEndlessMode final : public CharacterChallengeTotal {
public:
    explicit CharacterChallengePlayEndlessMode(int goal);
    std::string GetProgressString() override;
};

// Scene upgrades bought.
class CharacterChallengeUpgrades final : public CharacterChallengeTotal {
public:
    explicit CharacterChallengeUpgrades(int goal);
    std::string GetProgressString() override;
};

// Perfect landings in a row: a plain landing or a new round starts the count again.
// The streak lives only in this object; no progress text.
class CharacterChallengePerfectLandings final : public CharacterChallengeBase {
public:
    explicit CharacterChallengePerfectLandings(int goal);
    void ReportAction(CharacterChallengeAction action, int data) override;

    int goal;
    int inARow = 0;
};

}  // namespace stackora
