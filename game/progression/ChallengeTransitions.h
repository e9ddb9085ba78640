#pragma once
// The fades into and out of the challenge list and its runs. Each shades the screen in
// (ShadeInTransitionState), rebuilds the stack and uncovers it behind a ShadeOutState:
//
//   menu --MainMenuToChallengesTransitionState--> list
//   list + description --DescriptionToChallengeTransitionState--> challenge run
//   run's end --BackToChallengesTransitionState--> list, with what comes next on top
//
// The main menu pushes the first through MainMenuTransitions::toChallenges, which this
// file fills when the program starts.

#include "game/frame/ShadeInTransitionState.h"
#include "game/progression/ChallengeBase.h"

namespace stackora {

class MainMenuToChallengesTransitionState : public ShadeInTransitionState {
public:
    void OnEndShow() override;
};

class DescriptionToChallengeTransitionState : public ShadeInTransitionState {
public:
    // Called right after the push: the challenge to start.
    void SetNumber(int challengeNumber, bool isDaily, ChallengeType type);
    // A fresh play state running the challenge.
    void OnEndShow() override;

    int number = 0;
    bool dayly = false;
    ChallengeType challengeType = ChallengeType::normal;
};

class BackToChallengesTransitionState : public ShadeInTransitionState {
public:
    // Called right after the push by the end of a challenge run. `allCompleted`: this
    // completion finished the third daily challenge.
    void SetData(bool isCompleted, int challengeNumber, bool isDaily, bool allCompleted, ChallengeType type);
    // The list at its remembered position, and over it the daily reward, a newly
    // unlocked character, the next challenge's description (after a completion) or the
    // same one again (after a failure).
    void OnEndShow() override;

    int number = 0;
    bool completed = false;
    bool daily = false;
    bool allCompleted = false;
    ChallengeType challengeType = ChallengeType::normal;

private:
    void OfferDescription(int challengeNumber, bool isDaily);
};

}  // namespace stackora
