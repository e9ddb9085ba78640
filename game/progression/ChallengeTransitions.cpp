/*
 * Rebuilds the state stack once the shade has finished showing, on the way into the challenge
 * list, into a run and back. For a run and its end, the details are stored in the transition after
 * the push and read in OnEndShow. Each OnEndShow changes the state first, then prepares or adds
 * what belongs with it. ShadeOutState is pushed last so that it lies above the result.
 */
#include "game/progression/ChallengeTransitions.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/frame/ShadeOutState.h"
#include "game/frame/States.h"
#include "game/frame/WKStateManager.h"
#include "game/gameplay/PlayState.h"
#include "game/menus/MainMenuTransitions.h"
#include "game/progression/ChallengeDescriptionState.h"
#include "game/progression/DailyChallengePicks.h"
#include "game/progression/GameData.h"
#include "game/progression/SelectChallengeState.h"

namespace stackora {

STACKORA_COMPONENT(MainMenuToChallengesTransitionState, ShadeInTransitionState);
STACKORA_COMPONENT(DescriptionToChallengeTransitionState, ShadeInTransitionState);
STACKORA_COMPONENT(BackToChallengesTransitionState, ShadeInTransitionState);

namespace {
// The hook is defined (through the header above) before this in this file, so it is
// initialised before it is filled here.
[[maybe_unused]] const bool menuHooked = [] {
    MainMenuTransitions::toChallenges = [] {
        // Looked up at each call, since the manager need not exist when this lambda is stored at
        // program start.
        if (WKStateManager* manager = WKStateManager::GetInstance())
            manager->PushState<MainMenuToChallengesTransitionState>();
    };
    return true;
}();
}  // namespace

void MainMenuToChallengesTransitionState::OnEndShow() {
    WKStateManager* manager = WKStateManager::GetInstance();
    if (!manager) return;
    manager->ChangeState(States::SELECT_CHALLENGE_STATE);
    manager->PushState<ShadeOutState>();
}

// Until this is called the fields name normal challenge 0, which OnEndShow would then start.
void DescriptionToChallengeTransitionState::SetNumber(int challengeNumber, bool isDaily, ChallengeType type) {
    number = challengeNumber;
    dayly = isDaily;
    challengeType = type;
}

void DescriptionToChallengeTransitionState::OnEndShow() {
    WKStateManager* manager = WKStateManager::GetInstance();
    if (!manager) return;
    manager->ChangeState(States::PLAY_STATE);
    if (PlayState* play = PlayState::GetInstance()) {
        // The challenge is handed over before RunGame, so the game is not run without it.
        play->RunChallenge(number, dayly, challengeType);
        play->RunGame();
    }
    manager->PushState<ShadeOutState>();
}

void BackToChallengesTransitionState::SetData(bool isCompleted, int challengeNumber, bool isDaily, bool all,
                                               ChallengeType type) {
    completed = isCompleted;
    number = challengeNumber;
    daily = isDaily;
    allCompleted = all;
    challengeType = type;
}

void BackToChallengesTransitionState::OnEndShow() {
    WKStateManager* manager = WKStateManager::GetInstance();
    if (!manager) return;
    manager->ChangeState(States::SELECT_CHALLENGE_STATE);
    if (SelectChallengeState* list = SelectChallengeState::GetInstance()) list->ComnpleteTweens();
    GameData& data = GameData::GetInstance();
    if (completed) {
        // The daily reward comes first and skips the unlock check. Otherwise a newly unlocked
        // character takes the place of a description. The next challenge is offered only after a
        // run that is not daily: finishing 5 offers 6, and the last number offers nothing.
        if (allCompleted) manager->PushState(States::DAILY_CHALLENGE_REWARD_STATE);
        else if (!data.CheckNewCharacterUnlocked() && !daily && number < NORMAL_CHALLENGE_COUNT - 1)
            OfferDescription(number + 1, false);
    } else if (!data.CheckNewCharacterUnlocked()) {
        OfferDescription(number, daily);  // try again at once
    }
    manager->PushState<ShadeOutState>();
}

// The cast yields null both for a failed push and for a state of another type, and then nothing is
// filled in. The data is set before the description is shown.
void BackToChallengesTransitionState::OfferDescription(int challengeNumber, bool isDaily) {
    WKStateManager* manager = WKStateManager::GetInstance();
    auto* description = dynamic_cast<ChallengeDescriptionState*>(manager->PushState(States::CHALLENGE_DESCRIPTION_STATE));
    if (!description) return;
    description->SetData(challengeNumber, isDaily, challengeType);
    description->ShowAtOnce();
}

}  // namespace stackora
