// Effects that move by themselves: wind streaks and the drops of a splash.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/gameplay/SplashController.h"
#include "game/gameplay/WindParticle.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

class EffectDriftersTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }
    SceneObject* InPlayLayer(const std::string& name) { return WKUtils::CreateResource(name, Play().layer->transform); }
};

TEST_F(EffectDriftersTest, WindBlowsAcrossAndStartsOverInTheCamerasView) {
    const float half = WKConstants::SCREEN_HEIGHT / 2;
    Play().GetGameCamera()->GetTransform().SetLocalPosition({0, 2000, 0});
    SceneObject* object = InPlayLayer("wind_particle");
    ASSERT_NE(object, nullptr);
    auto& wind = *object->GetComponent<WindParticle>();
    Frame();  // it sets off on its first frame
    Vec3 p = object->transform.GetLocalPosition();
    EXPECT_GE(p.x, -550);
    EXPECT_LE(p.x, 550 + 1800.0f / 60);
    EXPECT_GE(p.y, 2000 - half);
    EXPECT_LE(p.y, 2000 + half);
    EXPECT_EQ(p.z, -0.5f);

    Play().GetGameCamera()->GetTransform().SetLocalPosition({0, 5000, 0});
    object->transform.SetLocalPosition({549, p.y, p.z});
    Frame();  // past the right edge: a new pass from the left, at the camera's new height
    p = object->transform.GetLocalPosition();
    EXPECT_EQ(p.x, -550);
    EXPECT_GE(p.y, 5000 - half);
    EXPECT_LE(p.y, 5000 + half);
    EXPECT_GE(wind.velocityX, 900);
    EXPECT_LE(wind.velocityX, 1800);
    EXPECT_GE(wind.velocityY, -30);
    EXPECT_LE(wind.velocityY, 0);

    Frame();
    EXPECT_NEAR(object->transform.GetLocalPosition().x, -550 + wind.velocityX / 60, 1e-3);
}

TEST_F(EffectDriftersTest, ASplashDropFliesItsOwnWayFallsAndIsGoneAfterFiveSeconds) {
    SceneObject* object = InPlayLayer("water_splash");
    ASSERT_NE(object, nullptr);
    Ref<SceneObject> alive(object);
    auto& drop = *object->GetComponent<SplashController>();
    Vec3 scale = object->transform.GetLocalScale();
    for (float s : {scale.x, scale.y}) {
        EXPECT_GE(s, 0.18f * 0.2f);
        EXPECT_LE(s, 0.3f * 0.8f);
    }
    drop.SetVelocity({5000, -5000, 0});  // the splash's speed is not used
    EXPECT_GE(drop.velocity.x, -150);
    EXPECT_LE(drop.velocity.x, 150);
    EXPECT_GE(drop.velocity.y, 300);
    EXPECT_LE(drop.velocity.y, 600);

    Vec3 start = object->transform.GetLocalPosition();
    Vec3 v0 = drop.velocity;
    Frames(60);
    EXPECT_NEAR(drop.velocity.y, v0.y - 1200, 1e-2);
    Vec3 p = object->transform.GetLocalPosition();
    EXPECT_NEAR(p.x, start.x + v0.x, 1e-2);
    // Stepped once a frame: the fall is the sum of 60 steps of a growing speed.
    EXPECT_NEAR(p.y, start.y + v0.y - 1200 * (61.0f / 120), 0.5f);

    Frames(4 * 60 + 2);
    EXPECT_FALSE(alive);
}

}  // namespace
