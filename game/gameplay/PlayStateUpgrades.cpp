// PlayState: a scene upgrade bought from the main menu. The menu counts the coins down,
// pops itself and hands over the upgrade; its show plays on this idle play state and
// ends on the tap-to-continue screen, whose tap rebuilds play state and menu.

#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/render/TextLabel.h"
#include "engine/services/Services.h"
#include "game/frame/States.h"
#include "game/frame/WKStateManager.h"
#include "game/frame/WKTimer.h"
#include "game/gameplay/PlayState.h"
#include "game/gui/TextAnimator.h"
#include "game/progression/GameData.h"
#include "game/scene/IUpgrade.h"

namespace stackora {

namespace {
// The purchases after which the store's review prompt is asked for.
bool AsksForReview(int upgradesPurchased) {
    for (int n : {1, 3, 5, 7, 10, 15})
        if (n == upgradesPurchased) return true;
    return false;
}
}  // namespace

void PlayState::AnimateCoinsForBuyUprade() {
    int coins = GameData::GetInstance().GetCoins();
    int price = GameData::GetInstance().GetNextUpgradePrice();
    if (coinsText && price >= 0) AddUpdatable(std::make_shared<TextAnimator>(coins, coins - price, coinsText.Get(), 0.8f));
}

void PlayState::ShowUpgradeAnimation(std::shared_ptr<IUpgrade> upgrade) {
    PlayUpgradeCompletedSound(0.8f);
    Ref<PlayState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self, upgrade] {
            if (self && upgrade) upgrade->ShowApplyAnimation();
        },
        0.8f, 1));
}

void PlayState::PlayUpgradeCompletedSound(float delay) {
    // A rising jingle of eight notes, 0.24 s apart.
    for (int k = 1; k <= 8; ++k)
        AddUpdatable(std::make_shared<WKTimer>([k] { PlayNote(k, 0.5f); }, delay + (k - 1) * 0.24f, 1));
}

void PlayState::OnShowNewUpgradeCompleted() {
    ShowSuperPappersEffect();
    if (SceneObject* banner = CreateResource("upgrade_completed_effect"))
        banner->transform.SetLocalPosition({0, 0, 0});
    Ref<PlayState> self(this);
    AddUpdatable(std::make_shared<WKTimer>(
        [self] {
            if (self) self->ShowTapTocontinueState();
        },
        2.0f, 1));
}

void PlayState::ShowTapTocontinueState() {
    if (WKStateManager* manager = WKStateManager::GetInstance()) manager->PushState(States::TAP_TO_CONTINUE_STATE);
    if (!AsksForReview(GameData::GetInstance().GetUpgradesPurchased())) return;
    IReview* review = Engine::Current().GetServices().review.get();
    if (!review) return;
    review->RequestReviewFlow([](const ReviewFlowAnswer& answer) {
        // Any error ends the attempt silently.
        if (!answer.flow || !Engine::HasCurrent()) return;
        if (IReview* service = Engine::Current().GetServices().review.get()) service->LaunchReviewFlow(*answer.flow);
    });
}

}  // namespace stackora
