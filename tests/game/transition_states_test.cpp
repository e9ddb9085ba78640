#include <gtest/gtest.h>

#include "game/progression/GameData.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/ShadeInNoShadeOutState.h"
#include "game/frame/ShadeOutState.h"
#include "game/frame/States.h"
#include "game/frame/TapToContinueState.h"
#include "game/frame/ScreenContents.h"
#include "game/frame/WKSwipableGameState.h"
#include "game/gameplay/LoseToMainMenuTransitionState.h"
#include "game/gameplay/OptionsToPlayStateTransitionState.h"
#include "game/gameplay/PauseToMainMeneTransitionState.h"
#include "game/menus/MainMenuState.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

constexpr const char* RECORDER = "prefabs/states/test_recorder";

class TransitionTest : public GameTest {
protected:
    // The transitions start from the idle play state alone.
    void SetUp() override {
        StartGame();
        Manager().PopState();
    }
    SpriteRenderer* ShadeOf(WKGameState& state) { return state.Object().GetComponentInChildren<SpriteRenderer>(); }
};

// The shade covers the virtual screen exactly, in front of the screens below it:
// white by day, dark grey by night.
TEST_F(TransitionTest, TheShadeCoversTheScreenInTheColourOfTheTimeOfDay) {
    struct Case {
        bool night;
        Color colour;
    };
    for (const Case& c : {Case{false, Color::White()}, Case{true, WKConstants::NIGHT_COLOR}}) {
        SCOPED_TRACE(c.night ? "night" : "day");
        GameData::GetInstance().SetNightMode(c.night);
        SpriteRenderer* out = ShadeOf(*Manager().PushState<ShadeOutState>());
        SpriteRenderer* in = ShadeOf(*Manager().PushState<ShadeInNoShadeOutState>());
        ASSERT_TRUE(out && in);
        EXPECT_EQ(out->GetPicture(), "white");
        EXPECT_EQ(out->GetColor(), c.colour.WithAlpha(1));
        EXPECT_EQ(in->GetColor(), c.colour.WithAlpha(0));
        Rect covered = out->GetBounds();
        EXPECT_NEAR(covered.Width(), 1000, 1e-2f);
        EXPECT_NEAR(covered.Height(), WKConstants::SCREEN_HEIGHT, 1e-2f);
        EXPECT_NEAR(covered.Center().x, 0, 1e-3f);
        EXPECT_NEAR(covered.Center().y, 0, 1e-3f);
        EXPECT_LT(out->GetTransform().WorldZ(), 0);  // nearer than every screen's canvas
        Manager().PopState();
        Manager().PopState();
    }
}

TEST_F(TransitionTest, AShadeOutPopsItselfAndThenRunsItsCallback) {
    Manager().PushState(RECORDER);  // the new screen under the shade
    ShadeOutState* shade = Manager().PushState<ShadeOutState>();
    std::vector<int> stackSizes;
    shade->SetCallback([&] {
        stackSizes.push_back(Manager().GetStatesCount());
        Manager().PushState(RECORDER);
    });
    SpriteRenderer* picture = ShadeOf(*shade);
    Frames(7);  // 0.117 s of 0.25
    EXPECT_NEAR(picture->GetColor().a, 1 - 7.0f / 60 / 0.25f, 0.01f);
    EXPECT_EQ(Manager().GetTopState(), shade);
    Frames(9);
    EXPECT_EQ(stackSizes, (std::vector<int>{2}));  // once, with the shade already gone
    EXPECT_EQ(Manager().GetStatesCount(), 3);
    EXPECT_EQ(Manager().GetTopState()->Object().Name(), "test_recorder");
}

TEST_F(TransitionTest, AShadeInChangesTheWholeStackAfterAQuarterSecond) {
    Manager().PushState(RECORDER);
    auto* shade = Manager().PushState<ShadeInNoShadeOutState>();
    shade->SetNextState(RECORDER);
    SpriteRenderer* picture = ShadeOf(*shade);
    Frames(14);  // 0.233 s
    EXPECT_EQ(Manager().GetStatesCount(), 3);
    EXPECT_GT(picture->GetColor().a, 0.9f);
    PlayState* play = PlayState::GetInstance();
    Frames(2);
    ASSERT_EQ(Manager().GetStatesCount(), 1);
    EXPECT_EQ(Manager().GetTopState()->Object().Name(), "test_recorder");
    EXPECT_NE(PlayState::GetInstance(), play) << "the play state went with the stack";

    // Without a next state the shade only takes itself away.
    LogCapture log;
    Manager().PushState<ShadeInNoShadeOutState>();
    Frames(16);
    EXPECT_EQ(log.Count("ShadeInNoShadeOutState has no next state"), 1);
    EXPECT_EQ(Manager().GetStatesCount(), 1);
}

TEST_F(TransitionTest, TapToContinuePushesTheWayBackAndOffersTheTouchToItsScreen) {
    WKGameState* tap = Manager().PushState(States::TAP_TO_CONTINUE_STATE);
    ASSERT_NE(dynamic_cast<TapToContinueState*>(tap), nullptr);
    Frame();
    auto installed = TapToContinueState::pushPauseToMainMenuTransition;
    TapToContinueState::pushPauseToMainMenuTransition = nullptr;
    {
        LogCapture log;
        EXPECT_FALSE(tap->OnMouseDown({0, 0}));
        EXPECT_EQ(log.Count("no pause-to-main-menu transition"), 1);
        EXPECT_EQ(Manager().GetTopState(), tap);
    }
    int pushes = 0;
    TapToContinueState::pushPauseToMainMenuTransition = [&] {
        ++pushes;
        Manager().PushState(RECORDER);
    };
    Down({100, -200});
    Frame();
    TapToContinueState::pushPauseToMainMenuTransition = installed;
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(Manager().GetTopState()->Object().Name(), "test_recorder");

    // The game's own hook: the pause-to-main-menu transition.
    Manager().PopState();
    Down({100, -200});
    Frame();
    EXPECT_NE(dynamic_cast<PauseToMainMeneTransitionState*>(Manager().GetTopState()), nullptr);
}

// The way back to the main menu: the shade fades in (linearly from the lose screen),
// then a fresh play state lies under a new main menu and the shade that uncovers them;
// no run starts until the menu is tapped.
TEST_F(TransitionTest, TheWaysBackToTheMenuRebuildThePlayStateUnderIt) {
    struct Case {
        const char* name;
        std::function<WKGameState*()> push;
        float alphaAfter7Frames;  // 0.117 s of 0.25
    };
    const float t = 7.0f / 60 / WKConstants::TRANSITION_TIME;
    const Case cases[] = {
        {"from the lose screen", [&] { return Manager().PushState<LoseToMainMenuTransitionState>(); }, t},
        {"from tap to continue", [&] { return Manager().PushState<PauseToMainMeneTransitionState>(); },
         1 - (1 - t) * (1 - t)},
    };
    GameData::GetInstance().data.needShowTutorial = false;  // as after a first game
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Manager().PushState(RECORDER);  // the screen being left
        PlayState* old = &Play();
        SpriteRenderer* picture = ShadeOf(*c.push());
        ASSERT_NE(picture, nullptr);
        Frames(7);
        EXPECT_NEAR(picture->GetColor().a, c.alphaAfter7Frames, 0.02f);
        Frames(9);
        EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "MainMenuState", "ShadeOutState"}));
        EXPECT_NE(PlayState::GetInstance(), old);
        ASSERT_NE(MainMenuState::GetInstance(), nullptr);
        Frames(16);
        EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "MainMenuState"}));
        EXPECT_EQ(Play().nextShape.Get(), nullptr) << "the run waits for a tap on the menu";
        Manager().PopState();  // back to the idle play state alone
    }
}

TEST_F(TransitionTest, FromTheOptionsANewRunStartsOnceTheShadeHasGone) {
    Manager().PushState(RECORDER);  // the options screen
    PlayState* old = &Play();
    GameData::GetInstance().data.needShowTutorial = false;  // so the new run shows no tutorial over it
    Manager().PushState<OptionsToPlayStateTransitionState>();
    Frames(16);
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "ShadeOutState"}));
    ASSERT_NE(PlayState::GetInstance(), old);
    EXPECT_EQ(Play().nextShape.Get(), nullptr) << "not yet: the shade still covers it";
    Frames(16);
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState"}));
    EXPECT_NE(Play().nextShape.Get(), nullptr);
}

// Samples are taken on the state's own clock; the tests set it directly.
class SwipeTest : public ::testing::Test {
protected:
    void At(float time) { state.liveTime = time; }
    WKSwipableGameState state;
};

TEST_F(SwipeTest, AFlickIsMeasuredOverTheLastFifthOfASecond) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, Vec2>> moves;  // after a touch down at 0 s at (0, 0)
        float upTime;
        Vec2 up;
        Vec2 speed;
    };
    const Case cases[] = {
        {"every sample within 0.2 s: from the touch down", {{0.05f, {10, 0}}, {0.1f, {30, 0}}}, 0.15f, {60, 0},
         {400, 0}},
        {"a slow drag then a quick flick: only the flick",
         {{0.5f, {10, 0}}, {1.0f, {20, 0}}, {1.5f, {30, 0}}, {1.6f, {60, 0}}, {1.7f, {120, 0}}}, 1.75f, {150, 5},
         {120 / 0.25f, 5 / 0.25f}},  // from the 1.5 s sample, the newest one 0.2 s old
        {"everything in one frame", {{0, {50, 50}}}, 0, {90, 90}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        At(0);
        state.OnMouseDown({0, 0});
        for (auto& [time, pos] : c.moves) {
            At(time);
            state.OnMouseMove(pos);
        }
        At(c.upTime);
        state.OnMouseUp(c.up);
        Vec2 speed = state.CalcSpeed();
        EXPECT_NEAR(speed.x, c.speed.x, 1e-2f);
        EXPECT_NEAR(speed.y, c.speed.y, 1e-2f);
    }
}

TEST_F(SwipeTest, ALongDragStartsItsRecordAfreshAtTheHundredAndFirstSample) {
    At(0);
    state.OnMouseDown({0, 0});
    EXPECT_EQ(state.CalcSpeed(), Vec2(0, 0));  // one sample
    for (int i = 1; i <= 99; ++i) {
        At(i * 0.01f);
        state.OnMouseMove({float(i), 0});
    }
    EXPECT_EQ(state.slidePositions.size(), 100u);
    At(1.0f);
    state.OnMouseMove({100, 0});
    EXPECT_TRUE(state.slidePositions.empty());
    At(1.05f);
    state.OnMouseMove({110, 0});
    At(1.1f);
    state.OnMouseUp({130, 0});
    // Measured from the first sample after the overflow: 20 units in 0.05 s.
    EXPECT_NEAR(state.CalcSpeed().x, 400, 1e-2f);
}

}  // namespace
