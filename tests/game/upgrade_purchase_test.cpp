// Buying the scene upgrades: the catalogue's order and prices, what may be bought with
// how many coins, what a purchase takes, counts, schedules and saves, and the record
// that --upgrades writes.

#include <gtest/gtest.h>

#include <chrono>
#include <numeric>

#include "engine/core/Clock.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/progression/GameDataKeys.h"
#include "game/scene/IUpgrade.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;
using std::chrono::minutes;

namespace {

// The fixture freezes the clock, so a time the game derives from "now" can be compared exactly
// with one the test works out a moment later.
class UpgradePurchase : public GameTest {
protected:
    void SetUp() override {
        // Frozen before the game starts, so start-up and the test body read the same instant.
        Clock::SetFixed(std::chrono::system_clock::from_time_t(1766500000));
        StartGame();
    }
    void TearDown() override {
        GameTest::TearDown();
        // Released only after the base teardown, so the game also shuts down under the frozen
        // clock. Left fixed, it would leak into later tests of the same process.
        Clock::SetFixed(std::nullopt);
    }
    GameData& Data() { return GameData::GetInstance(); }
    // Reads the preferences store, not the live record. The fallback of -1 keeps a value that was
    // never saved from passing as a real zero.
    int64_t Saved(const char* key) { return engine->Prefs().GetInt(key, -1); }
};

TEST_F(UpgradePurchase, TheCatalogueHasItsOrderAndPrices) {
    const std::vector<std::pair<std::string, int>> catalogue = {
        {"UpgradeWater", 15},       {"UpgradeLighthouse1", 20},  {"UpgradePedestal 1", 30}, {"UpgradeSparrow1", 50},
        {"UpgradeClouds", 70},      {"UpgradeAerostat", 90},     {"UpgradeLighthouse2", 110}, {"UpgradeBoat1", 130},
        {"UpgradeAirship", 150},    {"UpgradePedestal 2", 170},  {"UpgradeBird1", 190},     {"UpgradeLighthouse3", 210},
        {"UpgradeMoon", 230},       {"UpgradeFish", 250},        {"UpgradeFog", 280},       {"UpgradeSparrow2", 310},
        {"UpgradeBird2", 330},      {"UpgradeSaturn", 350},      {"UpgradeShark", 370},     {"UpgradePedestal 3", 390},
        {"UpgradeLighthouse4", 410}, {"UpgradeBoat2", 430},      {"UpgradeSpaceStation", 450}, {"UpgradePedestal 4", 470}};
    // Stops the test on a mismatch, because the loop below indexes the game's lists by the size of
    // this table.
    ASSERT_EQ(Data().upgrades.size(), catalogue.size());
    for (size_t i = 0; i < catalogue.size(); ++i) {
        EXPECT_EQ(Data().upgrades[i]->Name(), catalogue[i].first);
        EXPECT_EQ(Data().upgradesPrices[i], catalogue[i].second) << catalogue[i].first;
    }
    EXPECT_EQ(std::accumulate(Data().upgradesPrices.begin(), Data().upgradesPrices.end(), 0), 5505);
}

TEST_F(UpgradePurchase, OnlyTheNextUpgradeIsForSaleAndOnlyWithEnoughCoins) {
    struct Case {
        int bought, coins;
        int price;
        bool canBuy;
    };
    // The number bought is also the index of the next upgrade: 7 bought puts boat 1 at 130 on
    // sale. Exactly the price is enough and one coin less is not. With all 24 bought the price is
    // -1.
    for (Case c : {Case{0, 15, 15, true}, Case{0, 14, 15, false}, Case{7, 500, 130, true}, Case{23, 469, 470, false},
                   Case{23, 470, 470, true}, Case{24, 10000, -1, false}}) {
        Data().data.upgradesPurchased = c.bought;
        Data().data.coins = c.coins;
        EXPECT_EQ(Data().GetNextUpgradePrice(), c.price) << c.bought;
        EXPECT_EQ(Data().HasNewUpgrade(), c.price != -1) << c.bought;
        EXPECT_EQ(Data().CanBuyUpgrade(), c.canBuy) << c.bought << " with " << c.coins;
        // The sold-out case matters here: 10000 coins exceed the price of -1, so a bare comparison
        // of coins with price would wrongly say yes.
        EXPECT_EQ(Data().EnoughCoinsForUpgrade(), c.canBuy) << c.bought << " with " << c.coins;
    }
}

TEST_F(UpgradePurchase, APurchaseTakesThePriceCountsSchedulesAndSaves) {
    // Minutes to the next upgrade time after each purchase.
    const int schedule[24] = {1, 2, 5, 10, 20, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 360,
                              360, 360, 360, 360, 360, 360, 360};
    // Enough for the whole catalogue at 5505, with 495 left to show that a further purchase takes
    // nothing.
    Data().data.coins = 6000;
    for (int n = 0; n < 24; ++n) {
        std::shared_ptr<IUpgrade> bought = Data().BuyUpgrade();
        EXPECT_EQ(bought, Data().upgrades[n]);
        EXPECT_EQ(Data().GetUpgradesPurchased(), n + 1);
        // The wait follows the count after the purchase: the first sets 1 minute, the eighth 90,
        // and from the seventeenth on it stays at 360.
        EXPECT_EQ(Data().data.nextUpgradeTime, DotNetDateTime::Now() + minutes(schedule[n])) << n + 1;
        EXPECT_EQ(Saved(game_data_keys::UPGRADES_PURCHASED), n + 1);
        EXPECT_EQ(Saved(game_data_keys::COINS), Data().GetCoins());
        // The end of the range is exclusive, hence n + 1. After the third purchase 15 + 20 + 30 =
        // 65 coins are gone and 5935 remain.
        EXPECT_EQ(Data().GetCoins(), 6000 - std::accumulate(Data().upgradesPrices.begin(),
                                                            Data().upgradesPrices.begin() + n + 1, 0));
    }
    EXPECT_EQ(Data().GetCoins(), 6000 - 5505);
    // Nothing is left: nothing changes.
    auto time = Data().data.nextUpgradeTime;
    EXPECT_EQ(Data().BuyUpgrade(), nullptr);
    EXPECT_EQ(Data().GetUpgradesPurchased(), 24);
    EXPECT_EQ(Data().GetCoins(), 495);
    EXPECT_EQ(Data().data.nextUpgradeTime, time);
}

TEST_F(UpgradePurchase, TheStartOptionWritesTheRecordAsPurchasesWouldWithoutTakingCoins) {
    // Far less than the 515 coins the first eight upgrades cost, so the count cannot have been
    // reached by paying.
    Data().data.coins = 40;
    Data().SetUpgradesPurchased(8);
    EXPECT_EQ(Data().GetUpgradesPurchased(), 8);
    EXPECT_EQ(Saved(game_data_keys::UPGRADES_PURCHASED), 8);
    EXPECT_EQ(Data().data.nextUpgradeTime, DotNetDateTime::Now() + minutes(90));
    EXPECT_EQ(Data().GetCoins(), 40);
}

}  // namespace
