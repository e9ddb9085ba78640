/*
 * Opens the challenge list, pushes the description over it and starts the run, giving up quietly
 * without a state manager or a description.
 */
#include "game/frame/ChallengeRunStarter.h"

#include "engine/scene/Scene.h"
#include "game/frame/States.h"
#include "game/frame/WKStateManager.h"
#include "game/progression/ChallengeDescriptionState.h"
#include "game/progression/SelectChallengeState.h"

namespace stackora {

void ChallengeRunStarter::Update(float) {
    // Done first so that each early return also ends the helper. number and daily are read after
    // this, so the object must outlive the call.
    GetScene().Destroy(&Object());
    WKStateManager* manager = WKStateManager::GetInstance();
    if (!manager) return;
    manager->ChangeState(States::SELECT_CHALLENGE_STATE);
    if (SelectChallengeState* list = SelectChallengeState::GetInstance()) list->ComnpleteTweens();
    auto* description = dynamic_cast<ChallengeDescriptionState*>(manager->PushState(States::CHALLENGE_DESCRIPTION_STATE));
    if (!description) return;
    description->SetData(number, daily, ChallengeType::normal);
    description->ShowAtOnce();
    description->RunChallenge();  // its play button
}

}  // namespace stackora
