#pragma once
// Reach the goal with at least `goal` perfect landings on the way; reaching it with
// fewer fails the challenge.

#include <string>

#include "game/progression/ChallengeBase.h"
#include "game/progression/ChallengeDescription.h"

namespace stackora {

class ChallengePerfectLandings : public ChallengeBase {
public:
    ChallengePerfectLandings(int goal, float height);

    ChallengeResult ReportAction(ChallengeAction action, int data) override;
    // "<perfect landings so far>/<goal>".
    std::string GetProgressString() override;
    bool IsUnstableFigures() override { return false; }
    void OnRun(PlayState& playState) override;
    const char* ClassName() const override { return "ChallengePerfectLandings"; }
    float GoalHeight() const override { return height; }

    int goal;       // perfect landings needed
    int value = 0;  // perfect landings so far
    float height;

protected:
    // `conditions` are the description's lines after the goal's.
    ChallengePerfectLandings(int goal, float height, std::initializer_list<ChallengeCondition> conditions);
};

// The same with shapes that rock while aimed, by 10 degrees either way.
class ChallengePerfectLandingsRock : public ChallengePerfectLandings {
public:
    ChallengePerfectLandingsRock(int goal, float height);

    bool IsUnstableFigures() override { return true; }
    void OnRun(PlayState& playState) override;
    const char* ClassName() const override { return "ChallengePerfectLandingsRock"; }

    static constexpr float ROCK_VALUE = 10;
};

}  // namespace stackora
