// MainMenuState: the upgrade button, which buys the next scene upgrade or, short of
// coins, leads to the coins shop.

#include <string>

#include "engine/app/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Haptics.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/WKStateManager.h"
#include "game/gameplay/PlayState.h"
#include "game/gui/WKAnimatorShowScaleHint.h"
#include "game/gui/WKButtonUpDownIcon.h"
#include "game/menus/MainMenuState.h"
#include "game/menus/MainMenuTransitions.h"
#include "game/progression/GameData.h"
#include "game/text_sound/Sounds.h"
#include "game/text_sound/WKSoundManager.h"

namespace stackora {

namespace {
SceneObject* ObjectOf(Component* component) { return component ? &component->Object() : nullptr; }
}  // namespace

void MainMenuState::InitUpgradeButton() {
    GameData& data = GameData::GetInstance();
    int price = data.GetNextUpgradePrice();
    if (upgradePrice) upgradePrice->SetText(std::to_string(price));
    if (upgradeNumber) upgradeNumber->SetText(std::to_string(data.GetUpgradesPurchased()));
    SetShown(upgradeMark.Get(), false);
    SetShown(priceGroup.Get(), false);
    SetShown(nextUpgradeCooldown.Get(), false);
    if (price != -1) SetShown(priceGroup.Get(), true);
    if (data.EnoughCoinsForUpgrade()) HighlightUpgradeButton();
}

void MainMenuState::HighlightUpgradeButton() {
    if (WKButtonUpDownIcon* button = buttonUpgrade.Get()) {
        // The button is drawn at scale 0.7; it pulses around that.
        auto* hint = button->Object().AddComponent<WKAnimatorShowScaleHint>();
        hint->scaleStartValue = 0.7f;
        hint->delay = 0.5f;
    }
    SetShown(upgradeMark.Get(), true);
}

void MainMenuState::OnUpgradeTouch() {
    GameData& data = GameData::GetInstance();
    if (!data.CanBuyUpgrade()) {
        // Short of coins: to the coins shop. With everything bought the button does nothing.
        if (data.GetNextUpgradePrice() != -1)
            MainMenuTransitions::Push(MainMenuTransitions::toStarsShop, "MainMenuToStarsShopTransitionState");
        return;
    }
    Engine::Current().Haptics().Request(HapticKind::Success);
    if (WKSoundManager* sound = WKSoundManager::GetInstance()) sound->PlaySound(Sounds::BUY_UPGRADE, 0.6f);
    DisableAllButtons();
    transitionNow = true;
    for (SceneObject* hopping : {iconUpgradeUp.Get(), ObjectOf(upgradeNumber.Get())}) {
        if (!hopping) continue;
        Transform& t = hopping->transform;
        Tweens().JumpLocal(t, t.GetLocalPosition(), 30, 1, 0.3f).SetEase(Ease::Linear);
    }
    After(0.6f, &MainMenuState::LeaveForUpgradeShow);
    if (upgradeNumber) upgradeNumber->SetText(std::to_string(data.GetUpgradesPurchased() + 1));
}

void MainMenuState::LeaveForUpgradeShow() {
    KillTweensRunHideAnim();
    After(0.45f, &MainMenuState::GoUpgrades);
    // It counts once the menu is gone and the play state is on top again.
    if (PlayState* play = PlayState::GetInstance()) play->AnimateCoinsForBuyUprade();
}

void MainMenuState::GoUpgrades() {
    // Timers count only while the menu is on top, so the top state is this menu.
    if (WKStateManager* manager = WKStateManager::GetInstance()) manager->PopState();
    std::shared_ptr<IUpgrade> upgrade = GameData::GetInstance().BuyUpgrade();
    if (PlayState* play = PlayState::GetInstance(); play && upgrade) play->ShowUpgradeAnimation(upgrade);
}

}  // namespace stackora
