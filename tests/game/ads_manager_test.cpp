// Rewarded-video requests and the ad service's answers: exactly one action per
// request, at most once, and only the newest request's. First against a recording
// service whose answers the test plays, then against the desktop's stand-in, tapped
// as a player would.

#include <memory>
#include <string>
#include <vector>

#include "engine/services/DesktopRewardedVideo.h"
#include "engine/services/RecordingRewardedVideo.h"
#include "engine/services/RewardedVideoStandIn.h"
#include "engine/services/Services.h"
#include "game/menus/AdsManager.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

class AdsManagerTest : public GameTest {
protected:
    // Called by the tests that want it instead of from SetUp, because the desktop test needs the
    // game's own service. The ASSERT leaves only this helper when it fails, not the calling test.
    void StartWithRecordingService() {
        StartGame(1, [this] {
            auto fake = std::make_unique<RecordingRewardedVideo>();
            service = fake.get();
            engine->GetServices().rewardedVideo = std::move(fake);
        });
        ads = AdsManager::GetInstance();
        ASSERT_NE(ads, nullptr);
    }
    // A request whose actions write "<name> success" or "<name> fail" to `ran`.
    void Request(const std::string& name, bool withFailure = true) {
        // Stays empty when no failure action is wanted, so the manager is handed an empty function
        // and must not call it.
        AdsManager::Action fail;
        // The name is captured by value because the action may run long after Request has
        // returned.
        if (withFailure) fail = [this, name] { ran.push_back(name + " fail"); };
        ads->ShowRewardedVideo([this, name] { ran.push_back(name + " success"); }, fail);
    }
    // One step: a request ("show A") or an answer of the service.
    void Answer(const std::string& step) {
        // Answers go through the listener interface, the way a real service would deliver them, so
        // the manager must already have registered itself.
        IRewardedVideoListener& l = *service->listener;
        if (step == "show A without failure") Request("A", false);
        else if (step == "show A" || step == "show B") Request(step.substr(5));
        else if (step == "loaded") l.onRewardedVideoLoaded(false);
        else if (step == "failed to load") l.onRewardedVideoFailedToLoad();
        else if (step == "show failed") l.onRewardedVideoShowFailed();
        else if (step == "shown") l.onRewardedVideoShown();
        else if (step == "finished") l.onRewardedVideoFinished(3, "coins");
        else if (step == "closed finished") l.onRewardedVideoClosed(true);
        else if (step == "closed early") l.onRewardedVideoClosed(false);
        else if (step == "expired") l.onRewardedVideoExpired();
        else if (step == "clicked") l.onRewardedVideoClicked();
        else ADD_FAILURE() << "unknown step " << step;
    }

    RecordingRewardedVideo* service = nullptr;
    AdsManager* ads = nullptr;
    std::vector<std::string> ran;
};

TEST_F(AdsManagerTest, StartsTheServiceAndListensToIt) {
    StartWithRecordingService();
    EXPECT_EQ(service->initializeCount, 1);
    EXPECT_EQ(service->listener, ads);
    EXPECT_FALSE(ads->CanShowRewardedVideoAds());
    // Availability follows the service's own loaded flag; no "loaded" answer has to reach the
    // listener first.
    service->loaded = true;
    EXPECT_TRUE(ads->CanShowRewardedVideoAds());
    Request("A");
    EXPECT_EQ(service->showCount, 1);
    EXPECT_TRUE(ran.empty()) << "nothing runs before the service answers";
}

TEST_F(AdsManagerTest, EachRequestRunsOneActionAtMostOnce) {
    struct Case {
        std::vector<std::string> steps;
        std::vector<std::string> ran;
    };
    // A request that is replaced runs neither of its actions: "show A", "show B", "closed early"
    // gives only "B fail". An action that has run is used up, so in the third row the second close
    // and the late "finished" add nothing. "expired" and "clicked" settle nothing and leave the
    // request waiting.
    const std::vector<Case> cases = {
        {{"show A", "shown", "finished", "closed finished"}, {"A success"}},
        {{"show A", "shown", "closed early"}, {"A fail"}},
        {{"show A", "closed early", "closed early", "finished"}, {"A fail"}},
        {{"show A", "show failed"}, {"A fail"}},
        {{"show A", "failed to load"}, {"A fail"}},
        {{"failed to load", "show failed"}, {}},
        {{"show A without failure", "closed early"}, {}},
        {{"show A", "show B", "shown", "finished", "closed finished"}, {"B success"}},
        {{"show A", "show B", "closed early"}, {"B fail"}},
        {{"show A", "loaded", "shown", "expired", "clicked"}, {}},
        {{"show A", "finished", "show B", "closed early"}, {"A success", "B fail"}},
    };
    StartWithRecordingService();
    for (const Case& c : cases) {
        std::string trace;
        for (const auto& step : c.steps) trace += step + ", ";
        SCOPED_TRACE(trace);
        ran.clear();
        // The row ending in "expired", "clicked" leaves A's actions stored. They are dropped here
        // so that no row can run an action left over from the one before.
        ads->onRewardedAdsSuccess = ads->onRewardedAdsFail = nullptr;
        for (const auto& step : c.steps) Answer(step);
        EXPECT_EQ(ran, c.ran);
    }
}

TEST_F(AdsManagerTest, InTheEditorAVideoIsGrantedAtOnce) {
    StartWithRecordingService();
    // With this flag the success action runs inside ShowRewardedVideo itself and the service is
    // never asked, although it has nothing loaded. The close sent afterwards must find no action
    // left to run.
    ads->runsInEditorOnWindows = true;
    EXPECT_TRUE(ads->CanShowRewardedVideoAds());
    Request("A");
    EXPECT_EQ(ran, std::vector<std::string>{"A success"});
    EXPECT_EQ(service->showCount, 0);
    Answer("closed early");
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(AdsManagerTest, TheDesktopVideoRewardsOnlyAVideoWatchedToItsEnd) {
    struct Case {
        float watchSeconds;
        std::vector<std::string> beforeClosing, afterClosing;
    };
    // Watched to the end, the reward comes with "finished", before the player closes it.
    for (const Case& c : {Case{1, {}, {"A fail"}},
                          Case{DesktopRewardedVideo::VIDEO_SECONDS + 0.5f, {"A success"}, {"A success"}}}) {
        SCOPED_TRACE(c.watchSeconds);
        // Each pass starts a game of its own, so the manager has to be fetched again instead of
        // kept from the pass before.
        StartRun();
        ads = AdsManager::GetInstance();
        ran.clear();
        ASSERT_TRUE(RunUntil([this] { return ads->CanShowRewardedVideoAds(); }));
        Request("A");
        // Seconds become frames at 60 to the second, so the first case runs 60 frames.
        Frames(static_cast<int>(c.watchSeconds * 60));
        EXPECT_EQ(ran, c.beforeClosing);
        auto& video = static_cast<DesktopRewardedVideo&>(*engine->GetServices().rewardedVideo);
        ASSERT_NE(video.StandIn(), nullptr);
        Vec2 close = video.StandIn()->CloseButtonPosition();
        ShapeController* inHand = Play().spawnedShape.Get();
        ASSERT_NE(inHand, nullptr);
        // Press and release fall in separate frames, and two more frames give the close time to
        // reach the manager.
        Down(close);
        Frame();
        Up(close);
        Frames(2);
        EXPECT_EQ(ran, c.afterClosing);
        EXPECT_EQ(video.StandIn(), nullptr);
        // The taps were the video's: the shape waiting under it was not picked up.
        EXPECT_EQ(Play().spawnedShape.Get(), inHand);
        // Ends this pass's game before the next one starts. The framework calls TearDown once more
        // after the test, so it must cope with having nothing left to end.
        TearDown();
    }
}

}  // namespace
