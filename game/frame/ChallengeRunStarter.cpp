#include "game/frame/ChallengeRunStarter.h"

#include "engine/scene/Scene.h"
#include "game/frame/States.h"
#include "game/frame/WKStateManager.h"
#include "game/gameplay/PlayState.h"

namespace stackora {

void ChallengeRunStarter::Update(float) {
    WKStateManager* manager = WKStateManager::GetInstance();
    if (!manager) return;
    manager->ChangeState(States::PLAY_STATE);
    if (PlayState* play = PlayState::GetInstance()) {
        play->RunChallenge(number, daily, ChallengeType::normal);
        play->RunGame();
    }
    GetScene().Destroy(&Object());
}

}  // namespace stackora
