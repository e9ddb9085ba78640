// The coins shop and the boosters shop on the real start-up, with a recording store and
// rewarded-video service in place of the outside ones: the ways in and back, boosters at
// exactly their price, packs granted by product whoever asked and whenever the store
// delivers, the failure line, the price texts before and after the store has answered,
// the video offer and the coin panel's count.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/services/RecordingRewardedVideo.h"
#include "engine/services/RecordingStore.h"
#include "engine/services/Services.h"
#include "game/frame/States.h"
#include "game/gui/WKButtonUpDownIcon.h"
#include "game/menus/BoostersShopState.h"
#include "game/menus/CoinsShopState.h"
#include "game/menus/MainMenuToStarsShopTransitionState.h"
#include "game/menus/MainMenuTransitions.h"
#include "game/menus/MyPurchaseDelegate.h"
#include "game/progression/GameDataKeys.h"
#include "screen_test_support.h"

using namespace stackora;
using namespace stackora::testing;
namespace keys = stackora::game_data_keys;

namespace {

const std::string PACK_1 = WKConstants::COINS_PACK_1;
const std::string PACK_2 = WKConstants::COINS_PACK_2;
const std::string PACK_4 = WKConstants::COINS_PACK_4;

StoreProduct Sold(const std::string& id, const std::string& price) {
    StoreProduct product;
    product.id = id;
    product.availableToPurchase = true;
    product.localizedPriceString = price;
    return product;
}

class ShopsTest : public ScreenTest {
protected:
    // A player past the first launch with `coins`, on the main menu, saving to a real file.
    // Each start is a new installation.
    void StartOnMenu(int coins) {
        engine.reset();
        for (const std::string& name : folder.Names()) std::filesystem::remove(folder.File(name));
        dataDir = folder.Path();
        StartGame(1, [this] {
            engine->GetServices().store = std::make_unique<RecordingStore>();
            engine->GetServices().rewardedVideo = std::make_unique<RecordingRewardedVideo>();
        });
        GameData& data = GameData::GetInstance();
        data.data.needShowTutorial = false;
        data.data.gamesPlayed = 5;
        data.data.upgradesPurchased = 3;  // the next costs 50: no forced first upgrade
        data.data.coins = coins;
        Manager().PopState();
        Manager().PushState(States::MAIN_MENU_STATE);
        RunFor(0.7f);
        // The store of the tests sells the four packs, the last one at no local price.
        Store().products = {Sold(PACK_1, "99 ₽"), Sold(PACK_2, "299 ₽"),
                            Sold(WKConstants::COINS_PACK_3, "449 ₽")};
    }
    RecordingStore& Store() { return static_cast<RecordingStore&>(*engine->GetServices().store); }
    RecordingRewardedVideo& Video() {
        return static_cast<RecordingRewardedVideo&>(*engine->GetServices().rewardedVideo);
    }
    // Presses `name` on the top screen and lets the shade come and go.
    void PressAndArrive(const std::string& name) {
        Press(name);
        RunFor(0.6f);
    }
    std::string Top() { return TopStateClassName(); }
    CoinsShopState& CoinsShop() { return *dynamic_cast<CoinsShopState*>(Manager().GetTopState()); }
    BoostersShopState& BoostersShop() { return *dynamic_cast<BoostersShopState*>(Manager().GetTopState()); }
    // What the preferences file holds now, as the next start would read it.
    int SavedInt(const char* key) { return SqlitePreferencesStore(folder.File("preferences.sqlite")).GetInt(key); }
    int Coins() { return GameData::GetInstance().GetCoins(); }
};

// Each way into a shop and back, step by step: what is pressed, and which screen is then
// the whole of the stack (the shops) or on top of the fresh play state (the menu).
TEST_F(ShopsTest, EachShopGoesBackWhereThePlayerCameFrom) {
    struct Step {
        const char* press;  // a button of the top screen, or "Escape" for the back key
        std::vector<std::string> stack;
    };
    const std::vector<std::string> menu = {"PlayState", "MainMenuState"};
    const std::vector<std::string> coinsShop = {"CoinsShopState"};
    const std::vector<std::string> boostersShop = {"BoostersShopState"};
    struct Case {
        const char* way;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"the menu's coins shop button", {{"stars_shop", coinsShop}, {"back", menu}}},
        {"the upgrade button short of coins", {{"upgrade", coinsShop}, {"Escape", menu}}},
        {"the menu's boosters button", {{"boosters", boostersShop}, {"back", menu}}},
        {"the boosters shop's coins button",
         {{"boosters", boostersShop}, {"stars_shop", coinsShop}, {"back", boostersShop}, {"Escape", menu}}},
        {"the boosters shop's banner",
         {{"boosters", boostersShop}, {"stars_shop_banner", coinsShop}, {"Escape", boostersShop}, {"back", menu}}},
        {"a booster the player can't afford", {{"boosters", boostersShop}, {"rainbow", coinsShop}, {"back", boostersShop}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        StartOnMenu(40);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.press);
            if (std::string(step.press) == "Escape") BackKey();
            else Press(step.press);
            RunFor(0.6f);
            EXPECT_EQ(StateClassNames(), step.stack);
        }
        EXPECT_EQ(Coins(), 40);
    }
}

// The character selection sends the player here with FromShop; back returns there.
TEST_F(ShopsTest, FromTheCharacterSelectionTheCoinsShopGoesBackThere) {
    StartOnMenu(0);
    int backToCharacters = 0;
    auto real = MainMenuTransitions::toCharacters;
    MainMenuTransitions::toCharacters = [&] { ++backToCharacters; };
    Manager().PushState<MainMenuToStarsShopTransitionState>()->FromShop();
    RunFor(0.6f);
    ASSERT_EQ(Top(), "CoinsShopState");
    EXPECT_TRUE(CoinsShop().fromCharactersShop);
    EXPECT_FALSE(CoinsShop().fromBoostersShop);
    Press("back");
    EXPECT_EQ(backToCharacters, 1);
    MainMenuTransitions::toCharacters = real;
}

TEST_F(ShopsTest, ABoosterAtExactlyItsPriceLeavesNoCoinsAndIsSavedAndOneCoinLessLeadsToTheCoinsShop) {
    struct Case {
        const char* button;
        int cost;
        int GameInfo::*count;
        const char* key;
    };
    for (const Case& c : {Case{"rainbow", BoostersShopState::RAINBOW_COST, &GameInfo::boosterRainbow, keys::BOOSTER_RAINBOW},
                          Case{"drop", BoostersShopState::DROP_COST, &GameInfo::boosterDrop, keys::BOOSTER_DROP},
                          Case{"rotate", BoostersShopState::ROTATE_COST, &GameInfo::boosterRotate, keys::BOOSTER_ROTATE}}) {
        SCOPED_TRACE(c.button);
        StartOnMenu(c.cost - 1);
        PressAndArrive("boosters");
        PressAndArrive(c.button);
        EXPECT_EQ(Top(), "CoinsShopState");
        EXPECT_EQ(Coins(), c.cost - 1);
        EXPECT_EQ(GameData::GetInstance().data.*c.count, 3);

        GameData::GetInstance().data.coins = c.cost;
        BackKey();
        RunFor(0.6f);
        ASSERT_EQ(Top(), "BoostersShopState");
        TextLabel& shown = *BoostersShop().coins;
        EXPECT_EQ(shown.GetText(), std::to_string(c.cost));
        engine->Audio().ClearPlays();
        Press(c.button);
        EXPECT_EQ(Top(), "BoostersShopState");
        EXPECT_EQ(Coins(), 0);
        EXPECT_EQ(GameData::GetInstance().data.*c.count, 4);
        EXPECT_EQ(SavedInt(keys::COINS), 0);
        EXPECT_EQ(SavedInt(c.key), 4);
        const auto& plays = engine->Audio().RecentPlays();
        EXPECT_TRUE(std::any_of(plays.begin(), plays.end(),
                                [](const AudioPlay& p) { return p.clip == "sound/buy_upgrade" && p.volume == 1; }));
        // The count shows the stock at once; the coins count down over 0.8 s.
        SceneObject* row = BoostersShop().Object().FindChild(std::string("boosters/") + c.button);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->FindChild("count")->GetComponent<TextLabel>()->GetText(), "4");
        RunFor(0.4f);
        int midway = std::stoi(shown.GetText());
        EXPECT_GT(midway, 0);
        EXPECT_LT(midway, c.cost);
        RunFor(0.45f);
        EXPECT_EQ(shown.GetText(), "0");
    }
}

// The packs' grants are registered by product when the game starts, so whatever the
// store delivers is granted and saved at once, whoever asked for it and whenever.
TEST_F(ShopsTest, PacksAreGrantedByProductAndSavedAtOnceWhoeverAskedForThem) {
    StartOnMenu(5);
    Store().AnswerInitialized();
    // Paid in an earlier run and handed over again before any button was touched.
    EXPECT_EQ(Store().Deliver(PACK_4, "earlier"), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Coins(), 5 + WKConstants::PACK_VALUE_4);
    EXPECT_EQ(SavedInt(keys::COINS), 5 + WKConstants::PACK_VALUE_4);
    EXPECT_EQ(Play().coinsText->GetText(), std::to_string(5 + WKConstants::PACK_VALUE_4)) << "the menu's counter";

    // Pack 2 twice in one run: each purchase gives 1100, shown at once in the shop.
    PressAndArrive("stars_shop");
    for (int bought = 1; bought <= 2; ++bought) {
        Press("pack2");
        ASSERT_EQ(Store().initiated.size(), static_cast<size_t>(bought));
        EXPECT_EQ(Store().initiated.back(), PACK_2);
        EXPECT_EQ(Store().Deliver(PACK_2, "t" + std::to_string(bought)), PurchaseProcessingResult::Complete);
        int expected = 5 + WKConstants::PACK_VALUE_4 + bought * WKConstants::PACK_VALUE_2;
        EXPECT_EQ(Coins(), expected);
        EXPECT_EQ(SavedInt(keys::COINS), expected);
        EXPECT_EQ(CoinsShop().coins->GetText(), std::to_string(expected));
    }

    // A product nothing grants is kept by the store rather than acknowledged for nothing.
    LogCapture log;
    int before = Coins();
    EXPECT_EQ(Store().Deliver("com.larkwind.unknown", "t9"), PurchaseProcessingResult::Pending);
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(log.Contains("purchases: nothing grants com.larkwind.unknown (transaction t9); left pending with the store"))
        << log.Joined();
}

TEST_F(ShopsTest, TheFirstGrantRegisteredForAProductServesAllItsPurchases) {
    StartOnMenu(0);
    Store().AnswerInitialized();
    std::vector<std::string> ran;
    MyPurchaseDelegate& purchases = MyPurchaseDelegate::GetInstance();
    purchases.RegisterGrant("com.larkwind.extra", [&] { ran.push_back("first"); });
    purchases.RegisterGrant("com.larkwind.extra", [&] { ran.push_back("second"); });
    Store().products.push_back(Sold("com.larkwind.extra", "$1"));
    purchases.BuyItem("com.larkwind.extra", [&] { ran.push_back("from the purchase"); });
    Store().Deliver("com.larkwind.extra", "t1");
    Store().Deliver("com.larkwind.extra", "t2");
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "first"}));
    // A pack bought through the shop is granted by the pack's own grant: 300, not twice.
    purchases.BuyItem(PACK_1, [&] { ran.push_back("shop's"); });
    Store().Deliver(PACK_1, "t3");
    EXPECT_EQ(Coins(), WKConstants::PACK_VALUE_1);
    EXPECT_EQ(ran.size(), 2u);
}

// The grant saves the transaction with the coins; the store strikes it off only after.
// A purchase it hands over again (the program ended in between) is acknowledged, but
// granted once, also after a restart; another transaction of the same pack is granted.
TEST_F(ShopsTest, APurchaseTheStoreHandsOverAgainIsGrantedOnceEvenAfterARestart) {
    StartOnMenu(5);
    Store().AnswerInitialized();
    const int once = 5 + WKConstants::PACK_VALUE_1;
    EXPECT_EQ(Store().Deliver(PACK_1, "desktop-7"), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Coins(), once);
    LogCapture log;
    EXPECT_EQ(Store().Deliver(PACK_1, "desktop-7"), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Coins(), once);
    EXPECT_TRUE(log.Contains("purchases: transaction desktop-7 of " + PACK_1 +
                             " was delivered before; acknowledged without granting it again"))
        << log.Joined();

    // The next start reads the record the grant saved.
    GameData::ResetInstance();
    GameData::GetInstance().Load();
    EXPECT_EQ(Coins(), once);
    EXPECT_EQ(Store().Deliver(PACK_1, "desktop-7"), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Coins(), once);
    EXPECT_EQ(Store().Deliver(PACK_1, "desktop-8"), PurchaseProcessingResult::Complete);
    EXPECT_EQ(SavedInt(keys::COINS), once + WKConstants::PACK_VALUE_1);

    // Only the latest are kept, which are all a store hands over again.
    GameData& data = GameData::GetInstance();
    for (size_t n = 0; n < GameData::DELIVERED_PURCHASES_KEPT; ++n) data.RememberDeliveredPurchase("x" + std::to_string(n));
    EXPECT_EQ(data.data.deliveredPurchases.size(), GameData::DELIVERED_PURCHASES_KEPT);
    EXPECT_FALSE(data.IsPurchaseDelivered("desktop-7"));
    EXPECT_TRUE(data.IsPurchaseDelivered("x0"));
}

TEST_F(ShopsTest, AFailedOrCancelledPurchaseGivesNothingAndLogsTheReason) {
    StartOnMenu(7);
    Store().AnswerInitialized();
    PressAndArrive("stars_shop");
    for (PurchaseFailureReason reason : {PurchaseFailureReason::UserCancelled, PurchaseFailureReason::PaymentDeclined}) {
        SCOPED_TRACE(ToString(reason));
        LogCapture log;
        Press("pack1");
        Store().FailPurchase(PACK_1, reason);
        EXPECT_EQ(log.Count(std::string("purchase failed: ") + ToString(reason)), 1) << log.Joined();
        EXPECT_EQ(Coins(), 7);
        EXPECT_EQ(CoinsShop().coins->GetText(), "7");
        EXPECT_EQ(Top(), "CoinsShopState");
    }
}

// The shop reads the prices once, when it opens: until the store has answered it shows
// the screen's own texts and its packs can't be bought; the next time it opens it shows
// the store's texts, a pack the store did not list keeping its own.
TEST_F(ShopsTest, ThePriceTextsAreTheScreensUntilTheStoreHasAnsweredAndTheStoresAfter) {
    auto prices = [this] {
        CoinsShopState& shop = CoinsShop();
        return std::vector<std::string>{shop.price1->GetText(), shop.price2->GetText(), shop.price3->GetText(),
                                        shop.price4->GetText()};
    };
    const std::vector<std::string> screens = {"$0.99", "$2.99", "$4.99", "$9.99"};
    struct Case {
        const char* answer;
        bool initialized;
        std::vector<std::string> reopened;
    };
    for (const Case& c : {Case{"initialized", true, {"99 ₽", "299 ₽", "449 ₽", "$9.99"}},
                          Case{"initialisation failed", false, screens}}) {
        SCOPED_TRACE(c.answer);
        StartOnMenu(0);
        PressAndArrive("stars_shop");
        EXPECT_EQ(prices(), screens);
        Press("pack1");
        if (c.initialized) Store().AnswerInitialized();
        else Store().AnswerInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        Press("pack1");
        EXPECT_TRUE(Store().initiated.empty()) << "this screen's packs stay unbound";
        EXPECT_EQ(prices(), screens);

        PressAndArrive("back");
        PressAndArrive("stars_shop");
        EXPECT_EQ(prices(), c.reopened);
        Press("pack4");  // not sold here
        Press("pack1");
        EXPECT_EQ(Store().initiated, c.initialized ? std::vector<std::string>{PACK_1} : std::vector<std::string>{});
    }
}

TEST_F(ShopsTest, TheVideoOfferShowsWhileAVideoIsReadyAndAWatchedOnePaysTwentyCoins) {
    StartOnMenu(10);
    PressAndArrive("stars_shop");
    SceneObject& offer = CoinsShop().ads->Object();
    EXPECT_FALSE(offer.ActiveSelf()) << "no video yet";
    Video().loaded = true;
    Frame();
    EXPECT_TRUE(offer.ActiveSelf()) << "the first frame after it loaded";

    // Closed before its end: nothing.
    Press("earn_coins");
    EXPECT_EQ(Video().showCount, 1);
    Video().listener->onRewardedVideoClosed(false);
    RunFor(0.5f);
    EXPECT_EQ(Coins(), 10);

    // Watched: 20 coins, counted up over 0.4 s and saved at once; the close after it gives nothing more.
    Press("earn_coins");
    Video().listener->onRewardedVideoFinished(1, "reward");
    Video().listener->onRewardedVideoClosed(true);
    EXPECT_EQ(Coins(), 10 + CoinsShopState::VIDEO_COINS);
    EXPECT_EQ(SavedInt(keys::COINS), 10 + CoinsShopState::VIDEO_COINS);
    TextLabel& shown = *CoinsShop().coins;
    RunFor(0.2f);
    int midway = std::stoi(shown.GetText());
    EXPECT_GT(midway, 10);
    EXPECT_LT(midway, 30);
    RunFor(0.25f);
    EXPECT_EQ(shown.GetText(), "30");

    Video().loaded = false;
    Frame();
    EXPECT_FALSE(offer.ActiveSelf());
}

// A purchase the store delivers while the boosters shop is open (one paid earlier and
// handed over late): the shop's coin panel counts up to the new balance over 0.8 s, and
// the coins shop button beside it makes room.
TEST_F(ShopsTest, TheBoostersShopsCoinPanelCountsUpToAPurchaseDeliveredWhileItIsOpen) {
    StartOnMenu(100);
    Store().AnswerInitialized();
    PressAndArrive("boosters");
    Press("drop");  // 70 left, counted down
    RunFor(1);
    TextLabel& shown = *BoostersShop().coins;
    EXPECT_EQ(shown.GetText(), "70");
    // The coins shop button keeps 40 units left of the count, however wide it grows.
    Transform& plus = BoostersShop().buttonStarsShop->GetTransform();
    auto gap = [&] { return shown.GetTransform().GetPosition().x - shown.GetPreferredWidth() - plus.GetPosition().x; };
    EXPECT_NEAR(gap(), BoostersShopState::STARS_SHOP_GAP, 0.01f);
    float twoDigits = plus.GetPosition().x;
    Store().Deliver(PACK_1, "late");
    RunFor(0.4f);
    int midway = std::stoi(shown.GetText());
    EXPECT_GT(midway, 70);
    EXPECT_LT(midway, 370);
    RunFor(0.45f);
    EXPECT_EQ(shown.GetText(), "370");
    EXPECT_NEAR(gap(), BoostersShopState::STARS_SHOP_GAP, 0.01f);
    EXPECT_LT(plus.GetPosition().x, twoDigits);
}

}  // namespace
