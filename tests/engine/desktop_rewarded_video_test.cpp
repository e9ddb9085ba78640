// The desktop's rewarded video as the game meets it: a video is ready a few seconds
// after start, plays on the overlay with a countdown, and the listener hears the
// service's answers on a later frame, in the service's order. Taps reach the stand-in
// as a finger would: injected touches through the overlay.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/overlay/Overlay.h"
#include "engine/services/DesktopRewardedVideo.h"
#include "engine/services/RewardedVideoStandIn.h"
#include "engine/services/Services.h"

using namespace stackora;

namespace {

constexpr float FRAME = 1.0f / 60;
constexpr int SCREEN_W = 540, SCREEN_H = 960;

// Writes down each answer with the frame it arrived in.
struct Journal : IRewardedVideoListener {
    explicit Journal(Engine& engine) : engine(engine) {}
    void Note(const std::string& what) { lines.push_back(std::to_string(engine.GetTime().frameCount) + " " + what); }
    void onRewardedVideoLoaded(bool) override { Note("loaded"); }
    void onRewardedVideoFailedToLoad() override { Note("failed to load"); }
    void onRewardedVideoShowFailed() override { Note("show failed"); }
    void onRewardedVideoShown() override { Note("shown"); }
    void onRewardedVideoFinished(double, const std::string&) override { Note("finished"); }
    void onRewardedVideoClosed(bool finished) override { Note(finished ? "closed finished" : "closed early"); }
    void onRewardedVideoExpired() override { Note("expired"); }
    void onRewardedVideoClicked() override { Note("clicked"); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    Engine& engine;
    std::vector<std::string> lines;
};

class DesktopRewardedVideoTest : public ::testing::Test {
protected:
    void Start(RewardedVideoMode mode) {
        auto service = std::make_unique<DesktopRewardedVideo>(mode, engine.GetScene(), engine.GetOverlay(),
                                                              engine.MainThread(), 500.0f * SCREEN_H / SCREEN_W);
        video = service.get();
        engine.GetServices().rewardedVideo = std::move(service);
        video->SetListener(&journal);
        video->Initialize("", false);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(FRAME, false);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    int64_t FrameNow() { return engine.GetTime().frameCount; }
    std::string At(int64_t frame, const std::string& what) const { return std::to_string(frame) + " " + what; }
    // The answers without their frames.
    static std::vector<std::string> Whats(const std::vector<std::string>& lines) {
        std::vector<std::string> whats;
        for (const std::string& line : lines) whats.push_back(line.substr(line.find(' ') + 1));
        return whats;
    }
    void WaitUntilLoaded() {
        Seconds(DesktopRewardedVideo::LOAD_SECONDS);
        Frames(1);
        ASSERT_TRUE(video->IsLoaded());
        journal.Take();
    }
    // A tap at a point in virtual units; input pixels count from the bottom-left corner.
    void Tap(Vec2 units) {
        Vec2 pixels{(units.x + 500) * SCREEN_W / 1000, units.y * SCREEN_W / 1000 + SCREEN_H / 2.0f};
        engine.GetInput().InjectTouchDown(1, pixels);
        engine.GetInput().InjectTouchUp(1, pixels);
        Frames(1);
    }
    void TapClose() { Tap(video->StandIn()->CloseButtonPosition()); }

    Engine engine;
    Journal journal{engine};
    DesktopRewardedVideo* video = nullptr;
};

TEST_F(DesktopRewardedVideoTest, WatchedToTheEndItReportsFinishedAndThenClosedWithTheReward) {
    Start(RewardedVideoMode::Works);
    Seconds(DesktopRewardedVideo::LOAD_SECONDS - 0.5f);
    EXPECT_FALSE(video->IsLoaded());
    Seconds(0.5f);
    EXPECT_TRUE(video->IsLoaded());
    EXPECT_TRUE(journal.Take().empty()) << "the answer waits for the next frame";
    Frames(1);
    EXPECT_EQ(journal.Take(), std::vector<std::string>{At(FrameNow(), "loaded")});

    video->Show();
    EXPECT_TRUE(journal.Take().empty()) << "never inside the call";
    EXPECT_TRUE(engine.GetOverlay().IsShowing());
    EXPECT_FALSE(video->IsLoaded());
    Frames(1);
    EXPECT_EQ(journal.Take(), std::vector<std::string>{At(FrameNow(), "shown")});

    Seconds(DesktopRewardedVideo::VIDEO_SECONDS - 0.1f);
    EXPECT_TRUE(journal.Take().empty());
    Seconds(0.1f);
    Frames(1);
    EXPECT_EQ(Whats(journal.Take()), std::vector<std::string>{"finished"});
    // The player closes it: the reward was earned.
    ASSERT_TRUE(engine.GetOverlay().IsShowing());
    TapClose();
    EXPECT_TRUE(journal.Take().empty());
    Frames(1);
    EXPECT_EQ(journal.Take(), std::vector<std::string>{At(FrameNow(), "closed finished")});
    EXPECT_FALSE(engine.GetOverlay().IsShowing());

    // The next video loads as the first did.
    Seconds(DesktopRewardedVideo::LOAD_SECONDS);
    Frames(1);
    EXPECT_EQ(Whats(journal.Take()), std::vector<std::string>{"loaded"});
}

TEST_F(DesktopRewardedVideoTest, ClosedEarlyItReportsClosedWithoutTheReward) {
    Start(RewardedVideoMode::Works);
    WaitUntilLoaded();
    video->Show();
    Seconds(1);
    Tap({0, 130});  // on the video itself: a click, as on an ad
    TapClose();
    Frames(1);
    EXPECT_EQ(Whats(journal.Take()), (std::vector<std::string>{"shown", "clicked", "closed early"}));
    EXPECT_FALSE(engine.GetOverlay().IsShowing());
    // No late reward when the video's time would have run out; the next video loads.
    Seconds(DesktopRewardedVideo::VIDEO_SECONDS);
    EXPECT_EQ(Whats(journal.Take()), std::vector<std::string>{"loaded"});
}

TEST_F(DesktopRewardedVideoTest, TheOtherModesNeverLoadOrFailToShow) {
    struct Case {
        RewardedVideoMode mode;
        const char* afterLoading;
        bool loaded;
    };
    for (const Case& c : {Case{RewardedVideoMode::NeverLoads, "failed to load", false},
                          Case{RewardedVideoMode::ShowFails, "loaded", true}}) {
        SCOPED_TRACE(c.afterLoading);
        Start(c.mode);
        Seconds(DesktopRewardedVideo::LOAD_SECONDS);
        Frames(1);
        EXPECT_EQ(journal.Take(), std::vector<std::string>{At(FrameNow(), c.afterLoading)});
        Seconds(60);
        EXPECT_EQ(video->IsLoaded(), c.loaded);
        EXPECT_TRUE(journal.Take().empty());

        video->Show();
        EXPECT_FALSE(engine.GetOverlay().IsShowing());
        Frames(1);
        EXPECT_EQ(journal.Take(), std::vector<std::string>{At(FrameNow(), "show failed")});
    }
}

TEST_F(DesktopRewardedVideoTest, AShowWhilePlayingFailsAndAnswersQueuedForAGoneListenerGoNowhere) {
    Start(RewardedVideoMode::Works);
    WaitUntilLoaded();
    video->Show();
    video->Show();
    Frames(1);
    std::vector<std::string> heard = journal.Take();
    EXPECT_EQ(heard, (std::vector<std::string>{At(FrameNow(), "shown"), At(FrameNow(), "show failed")}));

    TapClose();  // answered next frame, but the listener leaves first
    video->SetListener(nullptr);
    Frames(2);
    EXPECT_TRUE(journal.Take().empty());
}

}  // namespace
