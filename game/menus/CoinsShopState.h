#pragma once
// The coins shop, a full screen: four packs of coins sold through the store and free
// coins for a rewarded video. It opens through MainMenuToStarsShopTransitionState and
// goes back where the player came from: the character selection, the boosters shop or
// the main menu. While it is open it is the only screen on the stack.

#include <array>

#include "engine/scene/Ref.h"
#include "game/frame/WKGameState.h"

namespace stackora {

class TextLabel;
class WKButtonUpDownIcon;
class WKGuiObject;

class CoinsShopState : public WKGameState {
public:
    static constexpr int VIDEO_COINS = 20;
    static constexpr float VIDEO_COUNT_TIME = 0.4f;

    void Init() override;
    // Shows the video offer only while a video is ready.
    void UpdateLogic(float dt) override;
    void OnAndroidBackTouch() override { OnBackTouch(); }
    void OnBuyCoins() override;

    void OnBackTouch();
    void OnBuyTouch1() { OnBuyTouch(0); }
    void OnBuyTouch2() { OnBuyTouch(1); }
    void OnBuyTouch3() { OnBuyTouch(2); }
    void OnBuyTouch4() { OnBuyTouch(3); }
    void OnAdsTouch();
    void OnShowRewarded();
    void FromShop() { fromCharactersShop = true; }
    void FromBoosters() { fromBoostersShop = true; }

    // What a pack's purchase gives, wherever the player is when the store delivers it:
    // the jingle, the coins saved at once, and every screen told (OnBuyCoins).
    static void GrantPack(int coins);

    bool fromCharactersShop = false;
    bool fromBoostersShop = false;
    Ref<WKButtonUpDownIcon> ads;
    Ref<TextLabel> coins;
    Ref<WKGuiObject> backButton;
    Ref<TextLabel> price1, price2, price3, price4;
    Ref<WKGuiObject> button1, button2, button3, button4;

private:
    // Pack `index` (0 to 3).
    void OnBuyTouch(int index);
    std::array<TextLabel*, 4> Prices() const;
    std::array<WKGuiObject*, 4> Buttons() const;
};

}  // namespace stackora
