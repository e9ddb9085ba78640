#pragma once
// The boosters shop, a full screen: the rainbow, drop and rotate boosters for coins,
// with how many of each the player owns. A player short of coins for one is sent on
// to the coins shop, which comes back here. Back leads to the main menu.

#include <memory>

#include "engine/scene/Ref.h"
#include "game/frame/WKGameState.h"

namespace stackora {

class CoinsPanel;
class ForcedTextAnimator;
class TextLabel;
class WKGuiObject;

class BoostersShopState : public WKGameState {
public:
    static constexpr int DROP_COST = 30;
    static constexpr int ROTATE_COST = 50;
    static constexpr int RAINBOW_COST = 80;
    static constexpr float COUNT_TIME = 0.8f;
    // The coins shop button keeps this far left of the coin count.
    static constexpr float STARS_SHOP_GAP = 40;

    void Init() override;
    // Keeps the coins shop button beside the coin count, whatever its width.
    void UpdateLogic(float dt) override;
    void OnAndroidBackTouch() override { OnBackTouch(); }
    // A purchase the store delivered while the shop is open: the panel counts up to it.
    void OnBuyCoins() override;

    void UpdateCount();
    void OnBackTouch();
    void OnDropTouch() { Buy(DROP_COST, 0, 1, 0); }
    void OnRotateTouch() { Buy(ROTATE_COST, 0, 0, 1); }
    void OnRainBowTouch() { Buy(RAINBOW_COST, 1, 0, 0); }
    void OnStarsShopTouch();

    Ref<TextLabel> coins;
    Ref<WKGuiObject> backButton, buyBoosterDrop, buyBoosterRotate, buyBoosterRainbow;
    Ref<TextLabel> boosterDropCount, booterRotateCount, boosterRainbowCount;
    Ref<WKGuiObject> buttonStarsShop;
    // The panel that carries `coins`.
    Ref<CoinsPanel> coinsPanel;
    // The wide "Stars shop" button at the foot of the screen; it does what buttonStarsShop does.
    Ref<WKGuiObject> starsShopBanner;

private:
    // One booster for `cost` coins, or off to the coins shop when they are short.
    void Buy(int cost, int rainbow, int drop, int rotate);
    static void OpenCoinsShop();

    std::shared_ptr<ForcedTextAnimator> countDown_;
};

}  // namespace stackora
