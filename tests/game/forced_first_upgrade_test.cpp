// The forced first purchase: its button and hints in place, the bobbing arrow, no way
// on but the button, and the hand-over to the main menu's purchase.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/input/Input.h"
#include "engine/render/TextLabel.h"
#include "game/gui/WKGuiObject.h"
#include "game/scene/ForcedBuyFirstUpgradeState.h"
#include "upgrades_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

// Stands a counter in for the main menu's purchase, so a tap on the screen's button shows up as a
// number and buys nothing. The callback is static and would outlive the test, which is why it is
// kept on entry and put back at the end.
class ForcedFirstUpgrade : public UpgradeTest {
protected:
    void SetUp() override {
        StartWith(0);
        // Just the price the screen shows for the first upgrade.
        GameData::GetInstance().data.coins = 15;
        installed = ForcedBuyFirstUpgradeState::mainMenuUpgradeTouch;
        ForcedBuyFirstUpgradeState::mainMenuUpgradeTouch = [this] { ++menuPurchases; };
        screen = static_cast<ForcedBuyFirstUpgradeState*>(Manager().PushState(States::FORCED_BUY_FIRST_UPGRADE_STATE));
        ASSERT_NE(screen, nullptr);
        Seconds(0.5f);  // its show animations
    }
    void TearDown() override {
        ForcedBuyFirstUpgradeState::mainMenuUpgradeTouch = installed;
        UpgradeTest::TearDown();
    }
    // Press and release fall in separate frames, so the game runs a frame with the finger down and
    // another after it is lifted.
    void Tap(Vec2 at) {
        Down(at);
        Frame();
        Up(at);
        Frame();
    }
    Vec2 ButtonAt() { return screen->buttonUpgrade->GetTransform().GetPosition().XY(); }
    bool OnTop() { return Manager().GetTopState() == screen; }

    ForcedBuyFirstUpgradeState* screen = nullptr;
    int menuPurchases = 0;
    std::function<void()> installed;  // the main menu's, put back afterwards
};

TEST_F(ForcedFirstUpgrade, ShowsTheFirstUpgradeWithItsHintsAtTheButton) {
    EXPECT_EQ(screen->buttonUpgrade->GetTransform().GetLocalPosition().x, -270);
    EXPECT_EQ(screen->hintArrow->transform.GetLocalPosition().x, -270);
    EXPECT_EQ(screen->tapToUpgradeText->GetTransform().GetLocalPosition().x, -270);
    EXPECT_EQ(screen->upgradePrice->GetText(), "15");
    EXPECT_EQ(screen->upgradeNumber->GetText(), "0");
    for (int i = 0; i < 30; ++i) {
        Frame();
        // The arrow swings 15 units around -95, so between -110 and -80, following the screen's
        // own live time.
        EXPECT_NEAR(screen->hintArrow->transform.GetLocalPosition().y, std::sin(6 * screen->liveTime) * 15 - 95, 1e-3);
    }
}

TEST_F(ForcedFirstUpgrade, LeavesNoOtherWayOnThanItsButton) {
    engine->GetInput().InjectKey(Key::Escape, true);
    Frame();
    engine->GetInput().InjectKey(Key::Escape, false);
    Frame();
    Tap({300, 400});
    Tap({0, -700});
    // Longer than the 0.3 s the screen takes to close, so a close set off by Escape or by either
    // stray tap would have happened by now.
    Seconds(1);
    EXPECT_TRUE(OnTop());
    EXPECT_EQ(menuPurchases, 0);

    Tap(ButtonAt());
    EXPECT_TRUE(OnTop()) << "it closes 0.3 s after the touch";
    Seconds(0.3f);
    EXPECT_FALSE(OnTop());
    EXPECT_EQ(menuPurchases, 1) << "the main menu's purchase takes over";
    EXPECT_EQ(GameData::GetInstance().GetUpgradesPurchased(), 0) << "the menu buys, not this screen";
}

}  // namespace
