/*
 * Sells coin packs through the purchase delegate and gives coins for rewarded videos. Init fills
 * in prices and binds the buttons; a pack then goes through BuyItem to GrantPack, a video through
 * AdsManager to OnShowRewarded. Both paths change and save GameData before they update what is
 * shown, so the coins do not depend on this screen. OnBackTouch picks the next screen from the two
 * flags that tell where the player came from.
 */
#include "game/menus/CoinsShopState.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/WKStateManager.h"
#include "game/gameplay/LoseToMainMenuTransitionState.h"
#include "game/gui/TextAnimator.h"
#include "game/gui/WKButtonUpDownIcon.h"
#include "game/gui/WKTextFitter.h"
#include "game/menus/AdsManager.h"
#include "game/menus/CoinsPacks.h"
#include "game/menus/MainMenuToBoostersTransitionState.h"
#include "game/menus/MainMenuTransitions.h"
#include "game/menus/MyPurchaseDelegate.h"
#include "game/progression/GameData.h"
#include "game/text_sound/Sounds.h"
#include "game/text_sound/WKSoundManager.h"

namespace stackora {

STACKORA_COMPONENT(CoinsShopState, WKGameState, FIELD(fromCharactersShop), FIELD(fromBoostersShop), FIELD(ads),
                   FIELD(coins), FIELD(backButton), FIELD(price1), FIELD(price2), FIELD(price3), FIELD(price4),
                   FIELD(button1), FIELD(button2), FIELD(button3), FIELD(button4));

namespace {

void ShowCoins(TextLabel* label) {
    if (label) label->SetText(std::to_string(GameData::GetInstance().GetCoins()));
}

// The video's coins go in and are saved whether or not the shop is still open.
void AddVideoCoins() {
    GameData& data = GameData::GetInstance();
    data.AddCoins(CoinsShopState::VIDEO_COINS);
    data.Save();
}

}  // namespace

// An index means the same pack here, in Buttons() and in CoinsPacks(): 0 joins price1, button1 and
// the first pack. Entries may be null, so callers test them.
std::array<TextLabel*, 4> CoinsShopState::Prices() const {
    return {price1.Get(), price2.Get(), price3.Get(), price4.Get()};
}

std::array<WKGuiObject*, 4> CoinsShopState::Buttons() const {
    return {button1.Get(), button2.Get(), button3.Get(), button4.Get()};
}

void CoinsShopState::Init() {
    if (WKGuiObject* back = backButton.Get()) back->SetHandler([this] { OnBackTouch(); });
    ShowCoins(coins.Get());
    MyPurchaseDelegate& purchases = MyPurchaseDelegate::GetInstance();
    // Read once: a store that answers later shows its prices the next time the shop opens.
    bool storeReady = purchases.IsInitialized();
    // Until then the packs keep the screen's price texts and can't be bought here.
    for (int i = 0; i < static_cast<int>(CoinsPacks().size()); ++i) {
        if (TextLabel* price = Prices()[i]) {
            if (storeReady) price->SetText(purchases.GetProductPrice(CoinsPacks()[i].id));
            // Fitting comes after SetText because it measures the text; the screen's own price
            // texts are fitted too when the store is not ready.
            if (auto* fitter = price->Object().GetComponent<WKTextFitter>()) fitter->Fit();
        }
        // The index is captured by value, since the loop variable is gone by the time a touch
        // arrives.
        if (WKGuiObject* button = Buttons()[i]; button && storeReady) button->SetHandler([this, i] { OnBuyTouch(i); });
    }
    if (ads) ads->SetHandler([this] { OnAdsTouch(); });
    UpdateLogic(0);
}

void CoinsShopState::UpdateLogic(float dt) {
    WKGameState::UpdateLogic(dt);
    AdsManager* manager = AdsManager::GetInstance();
    // Asked again on each update because a video can become available while the shop is open;
    // without a manager the button is hidden.
    if (ads) ads->Object().SetActive(manager && manager->CanShowRewardedVideoAds());
}

void CoinsShopState::OnBuyTouch(int index) {
    const CoinsPack& pack = CoinsPacks()[index];
    int value = pack.coins;
    // The action captures only the number of coins and calls a static method, so it does not need
    // this shop to exist when it runs.
    MyPurchaseDelegate::GetInstance().BuyItem(pack.id, [value] { GrantPack(value); });
}

void CoinsShopState::GrantPack(int value) {
    if (WKSoundManager* sound = WKSoundManager::GetInstance()) sound->PlaySound(Sounds::BUY_UPGRADE, 1);
    GameData& data = GameData::GetInstance();
    data.AddCoins(value);
    data.Save();
    // Told after the coins are added, so a screen that answers OnBuyCoins reads the new balance.
    if (WKStateManager* manager = WKStateManager::GetInstance()) manager->OnBuyCoins();
}

void CoinsShopState::OnBuyCoins() { ShowCoins(coins.Get()); }

void CoinsShopState::OnAdsTouch() {
    AdsManager* manager = AdsManager::GetInstance();
    if (!manager) return;
    // The answer may come after this screen is gone. The Ref lets the action find that out, where
    // a captured this would dangle.
    Ref<CoinsShopState> self(this);
    manager->ShowRewardedVideo(
        [self] {
            if (CoinsShopState* shop = self.Get()) shop->OnShowRewarded();
            else AddVideoCoins();  // left by the back key while the video played
        },
        nullptr);
}

void CoinsShopState::OnShowRewarded() {
    // Read before the coins go in, because the count on the label starts from the old balance.
    int was = GameData::GetInstance().GetCoins();
    AddVideoCoins();
    if (coins)
        AddUpdatable(std::make_shared<TextAnimator>(was, GameData::GetInstance().GetCoins(), coins.Get(),
                                                    VIDEO_COUNT_TIME));
}

void CoinsShopState::OnBackTouch() {
    WKStateManager* manager = WKStateManager::GetInstance();
    if (!manager) return;
    // The characters flag is tested first and wins if both are set. With toCharacters empty,
    // control falls through to the choice below, which is the main menu unless fromBoostersShop is
    // set as well.
    if (fromCharactersShop) {
        if (MainMenuTransitions::toCharacters) return MainMenuTransitions::toCharacters();
        Log::Info("coins shop: no way back to the character selection yet; going to the main menu");
    }
    if (fromBoostersShop) manager->PushState<MainMenuToBoostersTransitionState>();
    else manager->PushState<LoseToMainMenuTransitionState>();
}

}  // namespace stackora
