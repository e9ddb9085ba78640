// The rewarded video's stand-in over the game by day and by night, as the player sees
// it while it counts down and once it has played to its end. Written as
// build/rewarded_video_{day,night,ended}.png to be looked at.

#include <string>

#include "engine/overlay/Overlay.h"
#include "engine/services/DesktopRewardedVideo.h"
#include "engine/services/RewardedVideoStandIn.h"
#include "engine/services/Services.h"
#include "game/menus/AdsManager.h"
#include "game/game_fixture.h"
#include "engine/render_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

class RewardedVideoPicture : public GameTest {
protected:
    // Starts a game, waits for the video and shows it; returns the stand-in.
    RewardedVideoStandIn& ShowVideo(bool night) {
        video = VideoMode::Offscreen;
        StartGame();
        GameData::GetInstance().SetNightMode(night);
        EXPECT_TRUE(RunUntil([] { return AdsManager::GetInstance()->CanShowRewardedVideoAds(); }));
        AdsManager::GetInstance()->ShowRewardedVideo({}, {});
        Frames(70);  // a little more than a second of the video
        auto& service = static_cast<DesktopRewardedVideo&>(*engine->GetServices().rewardedVideo);
        return *service.StandIn();
    }
    std::string Save(const std::string& name) {
        std::string path = std::string(STACKORA_BUILD_DIR) + "/rewarded_video_" + name + ".png";
        engine->SaveScreenshotOfThisFrame(path);
        Frame();
        return path;
    }
};

// Pixels count from the top-left corner; units from the centre with y up.
Vec2 PixelOf(Vec2 units) { return {(units.x + 500) * SCREEN_W / 1000, SCREEN_H / 2.0f - units.y * SCREEN_W / 1000}; }

bool SameColor(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

}  // namespace

TEST_F(RewardedVideoPicture, CoversTheGameTheSameByDayAndByNight) {
    Color corner[2], close[2];
    for (bool night : {false, true}) {
        RewardedVideoStandIn& standIn = ShowVideo(night);
        Vec2 closeButton = PixelOf(standIn.CloseButtonPosition());
        Picture picture(Save(night ? "night" : "day"));
        ASSERT_TRUE(picture.Loaded());
        corner[night] = picture.At(2, SCREEN_H - 3);
        close[night] = picture.At(closeButton + Vec2{0, 15});  // on the disc, below the cross
        TearDown();
    }
    // The panel is the whole screen: nothing of the white day or dark night scene shows.
    EXPECT_TRUE(SameColor(corner[0], corner[1]));
    EXPECT_FALSE(SameColor(corner[0], Color::White()));
    // While it counts down the close button is there, lighter than the panel behind it.
    EXPECT_TRUE(SameColor(close[0], close[1]));
    EXPECT_GT(close[0].r + close[0].g + close[0].b, corner[0].r + corner[0].g + corner[0].b + 0.1f);
}

TEST_F(RewardedVideoPicture, AtItsEndTheCloseButtonLightsUp) {
    RewardedVideoStandIn& standIn = ShowVideo(false);
    Vec2 closeButton = PixelOf(standIn.CloseButtonPosition());
    Picture counting(Save("counting"));
    Frames(static_cast<int>(DesktopRewardedVideo::VIDEO_SECONDS * 60));
    Picture ended(Save("ended"));
    Color before = counting.At(closeButton + Vec2{0, 15});
    Color after = ended.At(closeButton + Vec2{0, 15});
    EXPECT_GT(after.g, before.g + 0.2f);
}
