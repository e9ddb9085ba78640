// The bought scene upgrades in a freshly built play state: what each puts in, in the
// catalogue's order; the lighthouse and boat looks across a night switch; the water's
// splash that ends a run; the sparrows leaving at the first drop.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/gameplay/SplashController.h"
#include "game/scene/Clouds.h"
#include "game/scene/SparrowController.h"
#include "game/scene/BirdController.h"
#include "play_test_support.h"
#include "upgrades_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

class UpgradeScene : public UpgradeTest {};

TEST_F(UpgradeScene, EightUpgradesGoInInTheCataloguesOrder) {
    StartWith(8);
    // Water, lighthouse 1, pedestal 1, sparrow 1, clouds, balloon, lighthouse 2, boat 1.
    EXPECT_EQ(UpgradeObjects(), (std::vector<std::string>{"water", "lighthouse_1", "sparrow_1", "aerostat", "boat_1"}));
    EXPECT_TRUE(Play().water);
    ASSERT_TRUE(Play().clouds);
    EXPECT_GE(Play().clouds->GetClouds().size(), 6u);
    EXPECT_EQ(Play().cloudsLayer->Children().size(), Play().clouds->GetClouds().size());
    EXPECT_EQ(Play().sparrows.size(), 1u);
    EXPECT_EQ(PictureOf(Play().pedestal.Get()), Play().pedestals[1]);
    EXPECT_EQ(PictureOf(Play().lighthouse.Get()), Play().nightLighthouses[1]) << "the second stage replaced the first";
    EXPECT_EQ(PictureOf(Play().boat.Get()), Play().nightBoats[0]);
}

TEST_F(UpgradeScene, AllTwentyFourFindTheirArtAndSayNothing) {
    LogCapture log;
    StartWith(24);
    for (const LogCapture::Line& line : log.Lines())
        EXPECT_LT(line.level, LogLevel::Warning) << line.text;
    EXPECT_EQ(UpgradeObjects(),
              (std::vector<std::string>{"water", "lighthouse_1", "sparrow_1", "aerostat", "boat_1", "airship", "bird_1_1",
                                        "bird_1_2", "bird_1_3", "moon", "fish", "fog", "sparrow_2", "bird_2_1", "bird_2_2",
                                        "bird_2_3", "saturn", "shark", "space_station"}));
    EXPECT_EQ(PictureOf(Play().pedestal.Get()), Play().pedestals[4]);
    EXPECT_EQ(PictureOf(Play().lighthouse.Get()), Play().nightLighthouses[3]);
    EXPECT_EQ(PictureOf(Play().boat.Get()), Play().nightBoats[1]);
    EXPECT_EQ(Play().sparrows.size(), 2u);
    EXPECT_TRUE(Play().shark);
}

TEST_F(UpgradeScene, BirdsComeInFromTheSideTheyFlyAwayFrom) {
    StartWith(17);
    for (const char* name : {"bird_1_1", "bird_1_2", "bird_1_3", "bird_2_1", "bird_2_2", "bird_2_3"}) {
        SceneObject* bird = Find(name);
        ASSERT_NE(bird, nullptr) << name;
        float x = bird->transform.GetLocalPosition().x;
        float vx = bird->GetComponent<BirdController>()->velocity.x;
        EXPECT_EQ(x, vx < 0 ? 600 : -600) << name;
    }
}

TEST_F(UpgradeScene, ANightSwitchPicksTheBoughtStageFromTheNewSet) {
    struct Case {
        int bought;
        int lighthouseStage, boatStage;  // indices into the sets
    };
    for (Case c : {Case{8, 1, 0}, Case{12, 2, 0}, Case{21, 3, 0}, Case{22, 3, 1}}) {
        StartWith(c.bought, true);
        PlayState& play = Play();
        for (bool night : {false, true, false, true}) {
            GameData::GetInstance().SetNightMode(night);
            play.OnChangeNightMode();
            const auto& lighthouses = night ? play.nightLighthouses : play.dayLightHouses;
            const auto& boats = night ? play.nightBoats : play.dayBoats;
            EXPECT_EQ(PictureOf(play.lighthouse.Get()), lighthouses[c.lighthouseStage]) << c.bought << " night " << night;
            EXPECT_EQ(PictureOf(play.boat.Get()), boats[c.boatStage]) << c.bought << " night " << night;
        }
        TearDown();
    }
}

TEST_F(UpgradeScene, AShapeInTheWaterSplashesAndEndsTheRun) {
    StartWith(1);
    Play().RunGame();
    UseOnlyShape(Play(), "shapes/test_slab");
    Frames(30);
    Play().shapesCount = 3;  // the first shape in the water would be free
    Drop(400);               // past the pedestal
    ASSERT_TRUE(RunUntil([&] { return Play().state == GamePlayState::waitNextState; }, 300));
    int drops = 0;
    engine->GetScene().ForEachObject([&](SceneObject& o) {
        if (o.GetComponent<SplashController>() && !o.IsBeingDestroyed()) ++drops;
    });
    EXPECT_EQ(drops, 7);
    EXPECT_EQ(Haptics().Delivered().back(), HapticKind::Failure);
}

TEST_F(UpgradeScene, DebrisSinksAndABodilessObjectEndsTheRunWithoutASplash) {
    StartWith(1);
    Play().RunGame();
    Frames(30);
    Play().shapesCount = 3;
    // A piece of debris (a trigger itself) falls into the water: the run goes on.
    SceneObject* piece = engine->GetResources().Instantiate(Play().particles[0], Play().layer.Get());
    piece->transform.SetLocalPosition({400, -500, 0});
    Frames(60);
    EXPECT_EQ(Play().state, GamePlayState::waitInput);
    // Something without a body reported by the water: the run ends, without drops.
    SceneObject* bare = engine->GetScene().CreateObject("bare", Play().layer.Get());
    Play().CreateWaterSplash(*bare);
    EXPECT_EQ(Play().state, GamePlayState::waitNextState);
    int drops = 0;
    engine->GetScene().ForEachObject([&](SceneObject& o) { drops += o.GetComponent<SplashController>() != nullptr; });
    EXPECT_EQ(drops, 0);
}

TEST_F(UpgradeScene, TheSparrowsLeaveJustAfterTheFirstDrop) {
    StartWith(16);
    Play().RunGame();
    UseOnlyShape(Play(), "shapes/test_slab");
    Frames(30);
    ASSERT_EQ(Play().sparrows.size(), 2u);
    Drop(0);
    Seconds(0.3f);
    for (auto& sparrow : Play().sparrows) EXPECT_TRUE(sparrow->waiting);
    Seconds(0.4f);  // 0.4 s after the drop, and at most 0.2 s more
    for (auto& sparrow : Play().sparrows) EXPECT_FALSE(sparrow->waiting);
}

}  // namespace
