// Pictures of the upgrades as the player meets them, written to be looked at: the scene
// with 0, 1, 8, 16 and 24 upgrades and the forced first purchase, by day and by night,
// every upgrade's show at the moment of its banner, and the zoom-out at the end of a
// tall run (build/upgrade_pictures/). Each checks what must show in it.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render_support.h"
#include "game/frame/ScriptedPlay.h"
#include "game/gameplay/ContinueForAdsState.h"
#include "game/scene/WaterController.h"
#include "game/gui/WKGuiObject.h"
#include "game/scene/ForcedBuyFirstUpgradeState.h"
#include "effects_test_support.h"
#include "upgrades_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

const std::filesystem::path FOLDER = std::filesystem::path(STACKORA_BUILD_DIR) / "upgrade_pictures";

class UpgradePictures : public UpgradeTest {
protected:
    void SetUp() override {
        video = VideoMode::Offscreen;
        std::filesystem::create_directories(FOLDER);
    }
    std::string Save(const std::string& name) {
        std::string path = (FOLDER / (name + ".png")).string();
        engine->SaveScreenshotOfThisFrame(path);
        engine->RunFrame(1.0f / 60, true);
        return path;
    }
    // Pixels count from the top-left corner; units from the centre with y up.
    static Vec2 PixelOf(Vec2 units) {
        return {(units.x + 500) * SCREEN_W / 1000, SCREEN_H / 2.0f - units.y * SCREEN_W / 1000};
    }
};

TEST_F(UpgradePictures, TheSceneAsItGrowsByDayAndByNight) {
    for (int bought : {0, 1, 8, 16, 24}) {
        for (bool night : {false, true}) {
            StartWith(bought, night);
            Play().RunGame();
            Seconds(2);
            char name[32];
            std::snprintf(name, sizeof name, "scene_%02d_%s", bought, night ? "night" : "day");
            Picture picture(Save(name));
            ASSERT_TRUE(picture.Loaded());
            // Beside the pedestal, low down: the sea once the water is bought, else the background.
            Color low = picture.At(PixelOf({-420, -800}));
            Color background = night ? WKConstants::NIGHT_COLOR : Color::White();
            if (bought == 0) EXPECT_TRUE(Near(low, background)) << name << " " << Describe(low);
            else EXPECT_GT(low.b, low.r + 0.2f) << name << " " << Describe(low);
            TearDown();
        }
    }
}

TEST_F(UpgradePictures, TheForcedFirstPurchaseByDayAndByNight) {
    for (bool night : {false, true}) {
        StartWith(0, night);
        PlayIn(Language::eng);
        GameData::GetInstance().data.coins = 15;
        auto* screen =
            static_cast<ForcedBuyFirstUpgradeState*>(Manager().PushState(States::FORCED_BUY_FIRST_UPGRADE_STATE));
        ASSERT_NE(screen, nullptr);
        Seconds(0.6f);
        Picture picture(Save(night ? "forced_first_upgrade_night" : "forced_first_upgrade_day"));
        ASSERT_TRUE(picture.Loaded());
        // The golden arrow over the purple button, on a dimmed scene.
        Color arrow = picture.At(PixelOf(screen->hintArrow->transform.GetPosition().XY() + Vec2{0, 10}));
        Color button = picture.At(PixelOf(screen->buttonUpgrade->GetTransform().GetPosition().XY() + Vec2{-50, 0}));
        EXPECT_GT(arrow.r, 0.8f) << Describe(arrow);
        EXPECT_LT(arrow.b, 0.4f) << Describe(arrow);
        EXPECT_GT(button.b, button.g + 0.15f) << Describe(button);
        Color corner = picture.At(4, 4);
        EXPECT_LT(corner.r, night ? 0.17f : 0.7f) << "dimmed " << Describe(corner);
        TearDown();
    }
}

TEST_F(UpgradePictures, EveryShowAtItsBanner) {
    for (int bought = 0; bought < 24; ++bought) {
        StartWith(bought, bought % 2 == 1);  // by day and by night in turn
        PlayIn(Language::eng);
        BuyAndShow();
        ASSERT_TRUE(RunUntil([&] { return Find("upgrade_completed_effect") != nullptr; }, 400));
        Seconds(0.4f);  // unfolded
        char name[32];
        std::snprintf(name, sizeof name, "show_%02d", bought);
        Picture picture(Save(name));
        ASSERT_TRUE(picture.Loaded());
        Color banner = picture.At(PixelOf({-300, 40}));
        EXPECT_GT(banner.b, banner.g + 0.2f) << name << " " << Describe(banner);
        TearDown();
    }
}

TEST_F(UpgradePictures, TheZoomOutAtTheEndOfATallRunShowsTheShores) {
    StartWith(24, false);
    engine->GetScene().CreateObject("ScriptedPlay")->AddComponent<ScriptedPlay>()->autoplay = true;
    Play().RunGame();
    ASSERT_TRUE(RunUntil([&] { return Play().TowerHeight() > 2500; }, 60 * 600));
    engine->GetScene().Find("ScriptedPlay")->SetActive(false);
    Play().Lose(true);
    // A tall run is offered a second chance first; declined, it ends with the flag and the zoom.
    auto* offer = dynamic_cast<ContinueForAdsState*>(Manager().GetTopState());
    ASSERT_NE(offer, nullptr);
    offer->OnCloseTouch();
    Seconds(0.4f);
    ASSERT_EQ(Manager().GetTopState(), &Play());
    Seconds(1.4f + 0.6f + 1.5f);  // the flag, then the zoom
    Picture picture(Save("zoom_out"));
    ASSERT_TRUE(picture.Loaded());
    // Both shores and the sea floor come into the widened view.
    Rect view = Play().gameCamera->VisibleWorldRect();
    EXPECT_GT(view.Width(), 1100);
    WaterController& water = *Play().water;
    for (SpriteRenderer* ground : {water.leftGround.Get(), water.rightGround.Get(), water.bottomGround.Get()})
        EXPECT_TRUE(ground->Object().ActiveInHierarchy() && ground->GetBounds().Overlaps(view)) << ground->Object().Name();
    Color sky = picture.At(SCREEN_W / 2, 4);
    EXPECT_TRUE(Near(sky, Color::White())) << "by day " << Describe(sky);
}

}  // namespace
