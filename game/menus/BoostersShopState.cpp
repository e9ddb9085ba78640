/*
 * Sells boosters for the coins held in GameData. The handlers bound in Init lead to Buy, which
 * either exchanges coins for a booster, starts the visible countdown and saves, or opens the way
 * to the coins shop. The coin label has two possible writers, countDown_ after a purchase here and
 * the CoinsPanel when new coins arrive, so OnBuyCoins stops the first before it starts the second.
 */
#include "game/menus/BoostersShopState.h"

#include <string>

#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/WKStateManager.h"
#include "game/gameplay/LoseToMainMenuTransitionState.h"
#include "game/gui/TextAnimator.h"
#include "game/gui/WKGuiObject.h"
#include "game/menus/CoinsPanel.h"
#include "game/menus/MainMenuToStarsShopTransitionState.h"
#include "game/gui/CounterPlacement.h"
#include "game/progression/GameData.h"
#include "game/text_sound/Sounds.h"
#include "game/text_sound/WKSoundManager.h"

namespace stackora {

STACKORA_COMPONENT(BoostersShopState, WKGameState, FIELD(coins), FIELD(backButton), FIELD(buyBoosterDrop),
                   FIELD(buyBoosterRotate), FIELD(buyBoosterRainbow), FIELD(boosterDropCount),
                   FIELD(booterRotateCount), FIELD(boosterRainbowCount), FIELD(buttonStarsShop), FIELD(coinsPanel),
                   FIELD(starsShopBanner));

namespace {

void PlaySound(const char* name) {
    if (WKSoundManager* sound = WKSoundManager::GetInstance()) sound->PlaySound(name, 1);
}

void Show(TextLabel* label, int value) {
    if (label) label->SetText(std::to_string(value));
}

}  // namespace

void BoostersShopState::Init() {
    auto bind = [this](WKGuiObject* button, void (BoostersShopState::*handler)()) {
        // The buttons belong to this screen's tree and go with it.
        if (button) button->SetHandler([this, handler] { (this->*handler)(); });
    };
    bind(backButton.Get(), &BoostersShopState::OnBackTouch);
    bind(buttonStarsShop.Get(), &BoostersShopState::OnStarsShopTouch);
    // The banner is a button that clicks by itself.
    if (WKGuiObject* banner = starsShopBanner.Get()) banner->SetHandler([] { OpenCoinsShop(); });
    Show(coins.Get(), GameData::GetInstance().GetCoins());
    bind(buyBoosterDrop.Get(), &BoostersShopState::OnDropTouch);
    bind(buyBoosterRotate.Get(), &BoostersShopState::OnRotateTouch);
    bind(buyBoosterRainbow.Get(), &BoostersShopState::OnRainBowTouch);
    UpdateCount();
    // A zero step puts the coins shop button beside the count just written, without waiting for
    // the first regular update.
    UpdateLogic(0);
}

void BoostersShopState::UpdateCount() {
    const GameData& data = GameData::GetInstance();
    Show(boosterDropCount.Get(), data.GetDropBoosters());
    Show(booterRotateCount.Get(), data.GetRotateBoosters());
    Show(boosterRainbowCount.Get(), data.GetRainbowBoosters());
}

void BoostersShopState::UpdateLogic(float dt) {
    WKGameState::UpdateLogic(dt);
    // Repeated on each update because the text changes width while it counts: from 100 down to 50
    // it loses a digit.
    if (coins && buttonStarsShop) PlaceLeftOfCounter(buttonStarsShop->GetTransform(), *coins, STARS_SHOP_GAP);
}

void BoostersShopState::Buy(int cost, int rainbow, int drop, int rotate) {
    GameData& data = GameData::GetInstance();
    // A balance equal to the cost is enough: 30 coins buy a drop booster and leave 0, while 29
    // lead to the coins shop with nothing changed.
    if (data.GetCoins() < cost) return OpenCoinsShop();
    data.AddBoosters(rainbow, drop, rotate);
    data.AddCoins(-cost);
    PlaySound(Sounds::BUY_UPGRADE);
    // A purchase in the middle of the last one's count starts from the true balance.
    if (countDown_) countDown_->KillObject();
    if (coins) {
        // The balance is already reduced here, so the cost is added back to get the start: 100
        // coins less 50 for a rotate booster counts from 50 + 50 = 100 down to 50.
        countDown_ = std::make_shared<ForcedTextAnimator>(data.GetCoins() + cost, data.GetCoins(), coins.Get(), COUNT_TIME);
        AddUpdatable(countDown_);
    }
    // The panel shows this balance once the count is done.
    if (CoinsPanel* panel = coinsPanel.Get()) panel->oldCoinsValue = data.GetCoins();
    UpdateCount();
    // Saved once both the boosters and the coins have changed, so the save holds the whole
    // exchange.
    data.Save();
}

void BoostersShopState::OnBuyCoins() {
    if (countDown_) countDown_->KillObject();
    // The panel counts up from its oldCoinsValue, which Buy keeps at the balance after each
    // purchase; without a panel the new balance is written at once.
    if (CoinsPanel* panel = coinsPanel.Get()) panel->RunChangeValueAnimation();
    else Show(coins.Get(), GameData::GetInstance().GetCoins());
}

void BoostersShopState::OnStarsShopTouch() {
    PlaySound(Sounds::CLICK);
    OpenCoinsShop();
}

// Static, as it uses nothing of this screen; the banner's handler can call it without capturing
// the state.
void BoostersShopState::OpenCoinsShop() {
    if (WKStateManager* manager = WKStateManager::GetInstance())
        manager->PushState<MainMenuToStarsShopTransitionState>()->FromBoosters();
}

void BoostersShopState::OnBackTouch() {
    if (WKStateManager* manager = WKStateManager::GetInstance()) manager->PushState<LoseToMainMenuTransitionState>();
}

}  // namespace stackora
