// The second chance: offered for a lost run with three landings when a video is
// ready, counted down by its ring, accepted or declined once, and then the run either
// goes on where it was lost or ends with the flag. The video is the desktop's
// stand-in, tapped as a player would; analytics are recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/overlay/Overlay.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/DesktopRewardedVideo.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/RewardedVideoStandIn.h"
#include "engine/services/Services.h"
#include "game/frame/ScreenContents.h"
#include "game/frame/States.h"
#include "game/gameplay/ContinueForAdsState.h"
#include "game/gui/WKFlatRoundButton.h"
#include "game/menus/AdsManager.h"
#include "play_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

const std::vector<std::string> PLAY_ONLY{"PlayState"};

class SecondChanceTest : public GameTest {
protected:
    void Start(RewardedVideoMode ads = RewardedVideoMode::Works) {
        adjustConfig = [ads](EngineConfig& config) { config.rewardedVideo = ads; };
        StartGame(1, [this] {
            auto recording = std::make_unique<RecordingAnalytics>();
            analytics = recording.get();
            engine->GetServices().analytics = std::move(recording);
        });
        GameData::GetInstance().data.needShowTutorial = false;
        TapToPlay();
        UseOnlyShape(Play(), "shapes/test_slab");
        Frames(30);
    }
    void DropAndLand() {
        ShapeController* shape = Play().spawnedShape.Get();
        ASSERT_NE(shape, nullptr);
        Drop(0);
        ASSERT_TRUE(RunUntil([&] { return Play().spawnedShape && Play().spawnedShape.Get() != shape; }));
    }
    // Three landings, a video loaded (when one ever loads), and a shape dropped past the pedestal.
    void LoseAfterThreeLandings() {
        for (int i = 0; i < 3; ++i) DropAndLand();
        RunUntil([] { return AdsManager::GetInstance()->CanShowRewardedVideoAds(); }, 300);
        Drop(400);
        ASSERT_TRUE(RunUntil([&] { return Play().state == GamePlayState::waitNextState; }));
    }
    ContinueForAdsState* Offer() { return dynamic_cast<ContinueForAdsState*>(Manager().GetTopState()); }
    float Ring(ContinueForAdsState& offer) {
        return offer.progressCircle->GetComponent<Renderable>()->GetFloat(SpriteRenderer::PROGRESS, -1);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    void Tap(Vec2 at) {
        Down(at);
        Frame();
        Up(at);
        Frame();
    }
    void TapWindow(ContinueForAdsState& offer) { Tap(offer.window->GetTransform().GetPosition().XY()); }
    void TapOutside() { Tap({0, -WKConstants::SCREEN_HEIGHT * 0.4f}); }
    void BackKey() {
        engine->GetInput().InjectKey(Key::Escape, true);
        Frame();
    }
    void CloseVideo() {
        auto& video = static_cast<DesktopRewardedVideo&>(*engine->GetServices().rewardedVideo);
        ASSERT_NE(video.StandIn(), nullptr);
        Tap(video.StandIn()->CloseButtonPosition());
    }
    bool VideoShowing() { return engine->GetOverlay().IsShowing(); }
    bool FlagPlanted() { return engine->GetScene().Find("roof_flag") != nullptr; }
    int Events(const std::string& name) {
        return static_cast<int>(std::count(analytics->Events().begin(), analytics->Events().end(), "design " + name));
    }

    RecordingAnalytics* analytics = nullptr;
};

TEST_F(SecondChanceTest, TheRingEmptiesOverFiveSecondsAndThenTheRunEnds) {
    Start();
    LoseAfterThreeLandings();
    ContinueForAdsState* offer = Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "ContinueForAdsState"}));
    EXPECT_NEAR(Ring(*offer), 1, 0.01f);
    Seconds(2.5f);
    EXPECT_NEAR(Ring(*offer), 0.5f, 0.01f);
    EXPECT_FALSE(offer->hidding);
    Seconds(2.6f);  // 5.1 s: the time is up, the screen closes
    EXPECT_TRUE(offer->hidding);
    EXPECT_EQ(Ring(*offer), 0);
    EXPECT_EQ(Events("Close resurrection touch"), 1);
    Seconds(0.2f);  // 5.3 s
    EXPECT_EQ(Manager().GetTopState(), offer);
    EXPECT_FALSE(FlagPlanted());
    Seconds(0.2f);  // 5.5 s
    EXPECT_EQ(StateClassNames(), PLAY_ONLY);
    EXPECT_TRUE(FlagPlanted());
    EXPECT_EQ(Events("Resurrect touch"), 0);
    // The end of the run: the zoom-out, then the lose screen.
    EXPECT_TRUE(RunUntil([] { return TopStateClassName() == "LoseState"; }, 300));
}

// Every way out of the screen, with the play state's answers replaced by recorders:
// the screen always leaves the stack before the answer runs, and the answer runs once.
TEST_F(SecondChanceTest, EachWayOutPopsTheScreenAndThenAnswersOnce) {
    struct Case {
        const char* name;
        std::function<void(ContinueForAdsState&)> act;
        std::string answer;
    };
    const Case cases[] = {
        {"a tap outside the window, then one on it", [&](ContinueForAdsState& o) { TapOutside(), TapWindow(o); },
         "lose"},
        {"the back key, then a tap on the window", [&](ContinueForAdsState& o) { BackKey(), TapWindow(o); }, "lose"},
        {"the video watched to its end, then the back key",
         [&](ContinueForAdsState& o) { TapWindow(o), Seconds(5.2f), CloseVideo(), BackKey(); }, "ads"},
        {"the back key while the video plays: it closes early, as its close button would",
         [&](ContinueForAdsState& o) { TapWindow(o), Seconds(1), BackKey(); }, "lose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        ASSERT_TRUE(RunUntil([] { return AdsManager::GetInstance()->CanShowRewardedVideoAds(); }, 300));
        auto* offer = dynamic_cast<ContinueForAdsState*>(Manager().PushState(States::CONTINUE_FOR_ADS_STATE));
        ASSERT_NE(offer, nullptr);
        std::vector<std::string> answers;
        auto record = [&](const std::string& name) { answers.push_back(name + " over " + TopStateClassName()); };
        offer->SetCallBack([&] { record("ads"); }, [&] { record("lose"); });
        Seconds(0.5f);
        c.act(*offer);
        Seconds(1);
        EXPECT_EQ(answers, std::vector<std::string>{c.answer + " over PlayState"});
        EXPECT_EQ(Events("Resurrect touch") + Events("Close resurrection touch"), 1) << "the first way out wins";
        EXPECT_FALSE(VideoShowing());
        TearDown();
    }
}

TEST_F(SecondChanceTest, AWatchedVideoContinuesTheRunWhereItWasLost) {
    Start();
    LoseAfterThreeLandings();
    int score = Play().score, landed = Play().shapesCount;
    ContinueForAdsState* offer = Offer();
    ASSERT_NE(offer, nullptr);
    TapWindow(*offer);
    EXPECT_EQ(Events("Resurrect touch"), 1);
    EXPECT_TRUE(VideoShowing());
    Seconds(5.2f);  // played to its end: the reward takes the screen away at once
    EXPECT_EQ(StateClassNames(), PLAY_ONLY);
    EXPECT_TRUE(Play().wasResurrection);
    EXPECT_EQ(Play().state, GamePlayState::waitInput);
    CloseVideo();
    // A bonus balk lands on the tower, and the next shape comes into the hand.
    ASSERT_TRUE(RunUntil([&] { return Play().spawnedShape.Get() != nullptr && !Play().currentShape; }, 600));
    EXPECT_FALSE(FlagPlanted());
    EXPECT_GE(Play().score, score);
    EXPECT_GT(Play().shapesCount, landed);

    // No second chance twice in one run.
    Drop(400);
    ASSERT_TRUE(RunUntil([&] { return Play().state == GamePlayState::waitNextState; }));
    EXPECT_EQ(StateClassNames(), PLAY_ONLY);
    EXPECT_TRUE(FlagPlanted());
}

TEST_F(SecondChanceTest, WithoutAVideoTheRunEndsAsIfDeclined) {
    struct Case {
        const char* name;
        RewardedVideoMode ads;
        bool offered;
    };
    for (const Case& c : {Case{"no video ever loads", RewardedVideoMode::NeverLoads, false},
                          Case{"the video fails to show", RewardedVideoMode::ShowFails, true}}) {
        SCOPED_TRACE(c.name);
        Start(c.ads);
        LoseAfterThreeLandings();
        ContinueForAdsState* offer = Offer();
        EXPECT_EQ(offer != nullptr, c.offered);
        if (offer) {
            TapWindow(*offer);
            Frames(3);
        }
        EXPECT_EQ(StateClassNames(), PLAY_ONLY);
        EXPECT_TRUE(FlagPlanted());
        EXPECT_FALSE(Play().wasResurrection);
        TearDown();
    }
}

}  // namespace
