// Playing with the keyboard and a game controller alone: the events a window would
// report are injected, and whole runs are played from the menu to the lose screen and
// back; the menus are walked with the focus the keys move.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/frame/KeyControls.h"
#include "game/frame/KeyFocus.h"
#include "game/frame/ScreenContents.h"
#include "game/frame/States.h"
#include "game/frame/ScrollReveal.h"
#include "game/frame/StickSteps.h"
#include "game/gui/WKGuiObject.h"
#include "game/progression/ChallengeDescriptionState.h"
#include "game/progression/SelectChallengeState.h"
#include "game/progression/SelectCharacterState.h"
#include "game/menus/MainMenuState.h"
#include "game_fixture.h"
#include "play_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

// What a player presses: the keyboard's keys or the controller's buttons and stick.
struct Controls {
    std::function<void(Input&, bool)> aimLeft, aimRight, drop, select, back;
};

const Controls KEYBOARD{
    [](Input& in, bool down) { in.InjectKey(Key::Left, down); },
    [](Input& in, bool down) { in.InjectKey(Key::Right, down); },
    [](Input& in, bool down) { in.InjectKey(Key::Space, down); },
    [](Input& in, bool down) { in.InjectKey(Key::Space, down); },
    [](Input& in, bool down) { in.InjectKey(Key::Escape, down); },
};

const Controls CONTROLLER{
    [](Input& in, bool down) { in.InjectPadStickX(down ? -0.8f : 0.1f); },  // a stick never rests at 0 exactly
    [](Input& in, bool down) { in.InjectPadStickX(down ? 1.0f : -0.05f); },
    [](Input& in, bool down) { in.InjectPadButton(PadButton::South, down); },
    [](Input& in, bool down) { in.InjectPadButton(PadButton::South, down); },
    [](Input& in, bool down) { in.InjectPadButton(PadButton::East, down); },
};

class KeyControlsTest : public GameTest {
protected:
    Input& In() { return engine->GetInput(); }
    void Press(const std::function<void(Input&, bool)>& control) {
        control(In(), true);
        Frame();
        control(In(), false);
        Frame();
    }
    void Hold(const std::function<void(Input&, bool)>& control, int frames) {
        control(In(), true);
        Frames(frames);
        control(In(), false);
        Frame();
    }
    // A played game's main menu, settled.
    void OpenMainMenu() {
        StartGame();
        GameData::GetInstance().data.needShowTutorial = false;
        Manager().PopState();
        Manager().PushState(States::MAIN_MENU_STATE);
        Frames(60);
    }
    bool WaitForState(const std::string& name, int frames = 600) {
        return RunUntil([&] { return TopStateClassName() == name; }, frames);
    }
    bool WaitForShapeInHand(int frames = 600) {
        return RunUntil([&] { return PlayState::GetInstance() && Play().spawnedShape && TopStateClassName() == "PlayState"; },
                        frames);
    }

    // A first launch from the menu to the lose screen and back, with `c` only: the tutorial's
    // touch comes from aiming, two shapes land aimed to either side, and the last is aimed
    // against the wall and dropped past the pedestal.
    void PlayAWholeRun(const Controls& c) {
        StartGame();
        ASSERT_EQ(TopStateClassName(), "MainMenuState");
        Press(c.select);  // the play area
        ASSERT_TRUE(WaitForState("TutorialAnimationState", 120));
        UseOnlyShape(Play(), "shapes/test_slab");

        // Aiming while the tutorial holds touches does nothing; once it lets one through,
        // the same aim ends it and picks the shape up.
        c.aimRight(In(), true);
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Play().currentShape); }, 400));
        Frames(10);
        c.aimRight(In(), false);
        Frame();
        ShapeController* first = Play().currentShape.Get();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(TopStateClassName(), "PlayState");
        float firstX = first->GetTransform().GetLocalPosition().x;
        EXPECT_GT(firstX, 100);
        Press(c.drop);
        EXPECT_EQ(Play().currentShape.Get(), nullptr) << "the drop let it go";
        EXPECT_FLOAT_EQ(first->GetTransform().GetLocalPosition().x, firstX) << "from where it was aimed";
        ASSERT_TRUE(RunUntil([&] { return Play().spawnedShape && Play().spawnedShape.Get() != first; }));
        int landed = Play().shapesCount;  // the tutorial's own shapes count too

        ASSERT_TRUE(WaitForShapeInHand());
        ShapeController* second = Play().spawnedShape.Get();
        Hold(c.aimLeft, 4);
        float secondX = second->GetTransform().GetLocalPosition().x;
        EXPECT_LT(secondX, 0);
        Press(c.drop);
        ASSERT_TRUE(RunUntil([&] { return Play().spawnedShape && Play().spawnedShape.Get() != second; }));
        EXPECT_EQ(Play().shapesCount, landed + 1);

        // Held long, the aim stops at the wall and never cancels the drag.
        ASSERT_TRUE(WaitForShapeInHand());
        ShapeController* last = Play().spawnedShape.Get();
        Hold(c.aimRight, 90);
        ASSERT_EQ(Play().currentShape.Get(), last);
        EXPECT_NEAR(last->GetTransform().GetLocalPosition().x + Play().rightEdge, 485, 1);
        Press(c.drop);
        ASSERT_TRUE(RunUntil([&] { return TopStateClassName() == "LoseState" || TopStateClassName() == "ContinueForAdsState"; },
                             1200));
        if (TopStateClassName() == "ContinueForAdsState") {
            Frames(70);
            Press(c.back);  // declines the second chance
        }
        ASSERT_TRUE(WaitForState("LoseState"));
        Frames(70);
        Press(c.select);  // "tap to restart"
        ASSERT_TRUE(WaitForState("MainMenuState", 300));
        EXPECT_EQ(GameData::GetInstance().data.gamesPlayed, 1);
        EXPECT_FALSE(KeyControls::GetInstance()->RingShowing()) << "no focus was asked for";
    }
};

TEST_F(KeyControlsTest, TheKeyboardPlaysAWholeRun) { PlayAWholeRun(KEYBOARD); }

TEST_F(KeyControlsTest, AControllerPlaysAWholeRun) { PlayAWholeRun(CONTROLLER); }

TEST_F(KeyControlsTest, TheKeysWalkTheMenuAndTheRingShowsOnlyWhileTheyAreUsed) {
    OpenMainMenu();
    KeyControls& keys = *KeyControls::GetInstance();
    EXPECT_TRUE(keys.FocusedName().empty());

    Press([](Input& in, bool down) { in.InjectKey(Key::Down, down); });
    std::string first = keys.FocusedName();
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(keys.RingShowing());

    // Tab visits every button once before it comes round again.
    std::vector<std::string> seen{first};
    for (int i = 0; i < 20; ++i) {
        Press([](Input& in, bool down) { in.InjectKey(Key::Tab, down); });
        if (keys.FocusedName() == first) break;
        seen.push_back(keys.FocusedName());
    }
    EXPECT_EQ(keys.FocusedName(), first);
    EXPECT_GE(seen.size(), 6u);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "options"), seen.end());

    while (keys.FocusedName() != "options") Press([](Input& in, bool down) { in.InjectKey(Key::Tab, down); });
    Press([](Input& in, bool down) { in.InjectKey(Key::Return, down); });
    ASSERT_TRUE(WaitForState("OptionsState", 120));
    Frame();
    EXPECT_TRUE(keys.FocusedName().empty()) << "a new screen starts without focus: " << keys.FocusedName();
    Press([](Input& in, bool down) { in.InjectKey(Key::Up, down); });
    EXPECT_FALSE(keys.FocusedName().empty());
    EXPECT_TRUE(keys.RingShowing());
    Frames(30);
    Press([](Input& in, bool down) { in.InjectKey(Key::Escape, down); });
    ASSERT_TRUE(WaitForState("MainMenuState", 120));

    // The mouse takes over: the ring goes until a key is used again.
    Press([](Input& in, bool down) { in.InjectKey(Key::Right, down); });
    EXPECT_TRUE(keys.RingShowing());
    Down({-400, -600});
    Frame();
    Up({-400, -600});
    Frames(2);
    EXPECT_FALSE(keys.RingShowing());
}

// The lists that scroll: moved through with the keys, each focused button glides into
// view whole, ring and all, and the ring is drawn behind the bands.
struct ScrollingList {
    const char* state;
    std::function<SceneObject*()> grid;
    std::function<std::pair<SpriteRenderer*, SpriteRenderer*>()> bands;  // top, bottom
};

const ScrollingList SCROLLING_LISTS[] = {
    {States::SELECT_CHALLENGE_STATE, [] { return SelectChallengeState::GetInstance()->balls.Get(); },
     [] {
         auto* s = SelectChallengeState::GetInstance();
         return std::pair{s->whiteTop.Get(), s->whiteBottom.Get()};
     }},
    {States::SELECT_CHARACTER_STATE, [] { return SelectCharacterState::GetInstance()->balls.Get(); },
     [] {
         auto* s = SelectCharacterState::GetInstance();
         return std::pair{s->whiteTop.Get(), s->whiteBottom.Get()};
     }},
};

TEST_F(KeyControlsTest, AScrollingListGlidesToTheFocusedButtonAndItsRingStaysBehindTheBands) {
    for (bool night : {false, true}) {
        for (const ScrollingList& list : SCROLLING_LISTS) {
            SCOPED_TRACE(std::string(list.state) + (night ? " by night" : " by day"));
            SelectChallengeState::lastBallsY = SelectChallengeState::NO_POSITION;
            SelectCharacterState::lastBallsY = SelectCharacterState::NO_POSITION;
            engine.reset();
            StartGame();
            GameData::GetInstance().data.needShowTutorial = false;
            GameData::GetInstance().SetNightMode(night);
            Manager().ChangeState(list.state);
            Frames(60);
            KeyControls& keys = *KeyControls::GetInstance();
            auto [topBand, bottomBand] = list.bands();
            ASSERT_TRUE(topBand && bottomBand && list.grid());
            const float windowTop = topBand->GetBounds().yMin, windowBottom = bottomBand->GetBounds().yMax;
            const float start = list.grid()->transform.GetLocalPosition().y;
            const float reach = FocusRing::GAP + FocusRing::THICKNESS + FocusRing::GLOW;

            auto focusedButton = [&]() -> WKGuiObject* {
                for (const auto& ref : Manager().GetTopState()->gui)
                    if (ref && ref->Object().Name() == keys.FocusedName()) return ref.Get();
                return nullptr;
            };
            auto expectWhollyInView = [&](const char* way, int step) {
                WKGuiObject* button = focusedButton();
                ASSERT_NE(button, nullptr) << way << " " << step << ": " << keys.FocusedName();
                if (!button->GetTransform().IsChildOf(list.grid()->transform)) return;  // in the header
                Rect box = button->GetHitBox()->Bounds();
                EXPECT_TRUE(button->Object().ActiveInHierarchy()) << keys.FocusedName();
                EXPECT_LE(box.yMax + reach, windowTop + 0.5f) << way << " " << step << ": " << keys.FocusedName();
                EXPECT_GE(box.yMin - reach, windowBottom - 0.5f) << way << " " << step << ": " << keys.FocusedName();
                EXPECT_TRUE(keys.RingShowing());
                EXPECT_GT(keys.Ring().Depth(), topBand->GetTransform().GetPosition().z) << "behind the bands";
                EXPECT_LT(keys.Ring().Depth(), button->GetTransform().GetPosition().z) << "in front of its button";
            };
            std::vector<std::string> visited;
            for (int step = 0; step < 14; ++step) {
                Press([](Input& in, bool down) { in.InjectKey(Key::Down, down); });
                Frames(20);  // the glide
                expectWhollyInView("down", step);
                if (visited.empty() || visited.back() != keys.FocusedName()) visited.push_back(keys.FocusedName());
            }
            EXPECT_GE(visited.size(), 5u) << "the focus went on down the list";
            float scrolled = list.grid()->transform.GetLocalPosition().y;
            EXPECT_GT(scrolled, start + 300) << "the list scrolled to follow";

            // Enter presses the button the list brought into view.
            if (std::string(list.state) == States::SELECT_CHALLENGE_STATE) {
                const std::string chosen = keys.FocusedName();
                Press([](Input& in, bool down) { in.InjectKey(Key::Return, down); });
                Frames(30);
                ASSERT_EQ(TopStateClassName(), "ChallengeDescriptionState") << chosen;
                auto* description = dynamic_cast<ChallengeDescriptionState*>(Manager().GetTopState());
                ASSERT_NE(description, nullptr);
                EXPECT_EQ("challenge_" + std::to_string(description->number), chosen);
                Press([](Input& in, bool down) { in.InjectKey(Key::Escape, down); });
                ASSERT_TRUE(WaitForState("SelectChallengeState", 120));
                Frames(30);
                // The list opens again where it was; the focus starts afresh.
                Press([](Input& in, bool down) { in.InjectKey(Key::Down, down); });
                Frames(20);
                expectWhollyInView("back", 0);
            }
            for (int step = 0; step < 20; ++step) {
                Press([](Input& in, bool down) { in.InjectKey(Key::Up, down); });
                Frames(20);
                expectWhollyInView("up", step);
            }
            EXPECT_LT(list.grid()->transform.GetLocalPosition().y, scrolled - 300) << "and back up";
        }
    }
}

TEST(ScrollReveal, MovesAListJustEnoughToShowAnItemWhole) {
    struct Case {
        float bottom, top, shift;
    };
    // The view is -400..500.
    const Case cases[] = {
        {0, 100, 0},         // in view
        {420, 560, -60},     // under the top band: the list moves down
        {-450, -300, 50},    // under the bottom band: up
        {-900, -700, 500},   // far below
        {-600, 600, -100},   // taller than the view: its top at the view's top
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ScrollToReveal(c.bottom, c.top, -400, 500), c.shift) << c.bottom << ".." << c.top;
}

TEST(StickSteps, OnePushIsOneStepAndAHeldStickRepeatsLikeAKey) {
    StickSteps stick;
    const float dt = 1.0f / 60;
    auto hold = [&](float x, float y, float seconds) {
        std::vector<FocusMove> steps;
        for (float t = 0; t < seconds - dt / 2; t += dt)
            if (auto step = stick.Update(x, y, dt)) steps.push_back(*step);
        return steps;
    };
    EXPECT_EQ(hold(0, 0.9f, 0.3f), std::vector<FocusMove>{FocusMove::Down}) << "a push";
    EXPECT_TRUE(hold(0, 0.1f, 0.1f).empty());
    EXPECT_EQ(hold(-0.7f, 0.2f, 0.3f), std::vector<FocusMove>{FocusMove::Left}) << "the larger lean";
    // Wavering round the threshold without coming back is still the same push.
    EXPECT_TRUE(hold(-0.5f, 0, 0.1f).empty());
    EXPECT_TRUE(hold(-0.65f, 0, 0.1f).empty());
    EXPECT_TRUE(hold(0, 0, 0.1f).empty());
    EXPECT_TRUE(hold(0, -0.5f, 0.5f).empty()) << "below the push";
    // Held: a step, another after FIRST_REPEAT, then one every REPEAT.
    std::vector<FocusMove> held = hold(0, -1, StickSteps::FIRST_REPEAT + 3 * StickSteps::REPEAT + 0.05f);
    EXPECT_EQ(held, std::vector<FocusMove>(5, FocusMove::Up));
    EXPECT_EQ(hold(0.8f, 0, 0.1f), std::vector<FocusMove>{FocusMove::Right}) << "turned at once";
}

TEST_F(KeyControlsTest, TheStickMovesTheMenuFocusOneStepAPush) {
    OpenMainMenu();
    KeyControls& keys = *KeyControls::GetInstance();
    auto push = [&](float x, float y, int frames) {
        In().InjectPadStickX(x);
        In().InjectPadStickY(y);
        Frames(frames);
        In().InjectPadStickX(0.05f);
        In().InjectPadStickY(-0.05f);
        Frames(2);
    };
    push(0, 0.9f, 15);
    const std::string first = keys.FocusedName();
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(keys.RingShowing());
    // The same walk with the arrow keys, from the same start.
    std::vector<std::string> byStick{first}, byKeys;
    for (int i = 0; i < 3; ++i) {
        push(i % 2 ? -0.9f : 0.9f, 0, 15);
        byStick.push_back(keys.FocusedName());
    }
    engine.reset();
    OpenMainMenu();
    KeyControls& again = *KeyControls::GetInstance();
    for (Key key : {Key::Down, Key::Right, Key::Left, Key::Right}) {
        Press([key](Input& in, bool down) { in.InjectKey(key, down); });
        byKeys.push_back(again.FocusedName());
    }
    EXPECT_EQ(byStick, byKeys);
}

TEST(KeyFocus, ArrowsGoToTheNearestBoxThatWayAndTabWrapsInReadingOrder) {
    // A row of three over one wide button (window pixels, y down).
    const std::vector<Rect> boxes{{100, 100, 160, 160}, {200, 100, 260, 160}, {300, 100, 360, 160},
                                  {100, 300, 360, 360}};
    struct Case {
        std::optional<size_t> from;
        FocusMove move;
        std::optional<size_t> to;
    };
    const Case cases[] = {
        {0, FocusMove::Right, 1},       {1, FocusMove::Right, 2},    {2, FocusMove::Right, 2},
        {2, FocusMove::Left, 1},        {1, FocusMove::Down, 3},     {3, FocusMove::Up, 1},
        {0, FocusMove::Up, 0},          {2, FocusMove::Next, 3},     {3, FocusMove::Next, 0},
        {0, FocusMove::Previous, 3},    {std::nullopt, FocusMove::Next, 0},
        {std::nullopt, FocusMove::Previous, 3}, {std::nullopt, FocusMove::Left, 1},  // nearest the start point
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveFocus(boxes, c.from, c.move, {230, 130}), c.to)
            << "from " << (c.from ? int(*c.from) : -1) << " move " << int(c.move);
    EXPECT_EQ(MoveFocus({}, std::nullopt, FocusMove::Next, {}), std::nullopt);
}

}  // namespace
