// A script drives a small board of buttons over the real play state: presses by name,
// taps and drags by pixel, keys and checks of the top state; and the state dump shows
// the stack and the board's GUI objects where a script would tap them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/overlay/Overlay.h"
#include "engine/platform/Platform.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/ComponentTweens.h"
#include "game/frame/Script.h"
#include "game/frame/ScriptRunner.h"
#include "game/frame/StateDump.h"
#include "game/frame/WKTimer.h"
#include "play_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace stackora {

// Three buttons; "late" shows half a second after the board opens; the back key closes it.
class ButtonBoardState : public WKGameState {
public:
    struct Press {
        std::string button;
        double time;
    };
    // Static, so the record can still be read after the back key has popped the board. It is
    // therefore shared by all tests and has to be cleared in SetUp.
    static inline std::vector<Press> presses;
    void Init() override {
        // The handlers keep a copy of the pointer, which stays valid after the loop because it
        // points to a string literal.
        for (const char* name : {"upper", "lower", "late"})
            SetHandler(name, [name] { presses.push_back({name, Engine::Current().GetTime().time}); });
        AddUpdatable(std::make_shared<WKTimer>([this] { Object().FindChild("late")->SetActive(true); }, 0.5f, 1));
    }
    void OnAndroidBackTouch() override { WKStateManager::GetInstance()->PopState(); }
};
STACKORA_COMPONENT(ButtonBoardState, WKGameState);

}  // namespace stackora

namespace {

class ScriptRunnerTest : public GameTest {
protected:
    // The board goes on top of a run already in play, so closing it uncovers the play state. The
    // opening time is taken right after the push, as the zero from which the half second of "late"
    // is measured.
    void SetUp() override {
        ButtonBoardState::presses.clear();
        StartRun();
        UseOnlyShape(Play(), "shapes/test_block_200");
        board = Manager().PushState("prefabs/states/test_buttons");
        ASSERT_NE(board, nullptr);
        opened = engine->GetTime().time;
    }
    // Plays a script to its end, whether it succeeds or fails. The limit of 1200 frames is 20 s at
    // 60 frames a second, twice the 10 s a press waits before giving up, so a failing script also
    // finishes within it.
    ScriptRunner* Run(const std::string& text) {
        Script script = ParseScript(text);
        EXPECT_FALSE(script.error) << script.error->message;
        // No frame is run between adding the component and filling in its fields; the first one
        // comes from RunUntil.
        auto* runner = engine->GetScene().CreateObject("ScriptRunner")->AddComponent<ScriptRunner>();
        runner->commands = script.commands;
        runner->scriptName = "board.txt";
        EXPECT_TRUE(RunUntil([&] { return runner->Finished(); }, 1200));
        return runner;
    }
    std::vector<std::string> Pressed() const {
        std::vector<std::string> names;
        for (const auto& p : ButtonBoardState::presses) names.push_back(p.button);
        return names;
    }
    WKGameState* board = nullptr;
    double opened = 0;
};

TEST_F(ScriptRunnerTest, PressesTapsKeysAndDragsReachTheScreens) {
    // The tap at 270 642 hits the centre of "lower", whose box in the dump test runs from 216 to
    // 324 across and from 615 to 669 down.
    ScriptRunner* runner = Run(R"(
        expect-state ButtonBoardState
        press late                 # shows half a second after the board opens
        press upper
        tap 270 642                # the lower button: pixels count down from the top
        tap 270 900                # nothing there
        key Escape                 # the board's back key closes it
        expect-state PlayState
        wait 60
        drag 270 480 324 480 6     # 54 pixels right: 100 units
    )");
    EXPECT_FALSE(runner->Failed());
    // "upper" could be pressed from the start, yet it comes second: the runner waits for "late"
    // and doesn't skip ahead. The tap on the empty spot adds no name.
    EXPECT_EQ(Pressed(), (std::vector<std::string>{"late", "upper", "lower"}));
    double lateAfter = ButtonBoardState::presses[0].time - opened;
    EXPECT_GT(lateAfter, 0.5);
    // The margin of 0.1 s is about six frames.
    EXPECT_LT(lateAfter, 0.6) << "pressed as soon as it showed";
    EXPECT_EQ(Manager().GetStatesCount(), 1);
    // The script may finish while the dropped shape is still falling, so the landing is waited for
    // separately.
    ASSERT_TRUE(RunUntil([&] { return !Play().landings.empty(); }));
    EXPECT_NEAR(Play().landings[0].position.x, 100, 1);
}

TEST_F(ScriptRunnerTest, AFailedCheckNamesWhatIsThereAndEndsWithStatus3) {
    struct Case {
        std::string script;
        std::string line;       // what the one error line says
        // A state check fails at once, hence 0; a press keeps trying for 10 s.
        double seconds;         // game time it took to give up
        // Left empty when the fresh board will do as it is; an empty function tests as false and
        // is skipped.
        std::function<void()> prepare;
    };
    const std::string showing = "the top state is ButtonBoardState, showing upper, lower, caption";
    // After the 10 s of a failed press "late" has long appeared, so the list of what is showing is
    // longer than for a check that fails right away.
    const std::string showingLater = "the top state is ButtonBoardState, showing upper, lower, late, caption";
    // The last two cases leave "upper" in place but out of reach, and each must give its own
    // reason. Their lambdas read the board through the fixture when called, so they act on the one
    // the new SetUp pushed, not on the one just torn down.
    std::vector<Case> cases = {
        {"wait 1\nexpect-state MainMenuState", "board.txt:2: expect-state MainMenuState: " + showing, 0, {}},
        {"press missing", "board.txt:1: press missing: no GUI object named missing on the top state after 10 s; " + showingLater,
         10, {}},
        {"press upper", "press upper: upper is there but its state takes no touches", 10,
         [this] { board->DisableAllButtons(); }},
        {"press upper", "press upper: upper is there but the overlay covers it", 10,
         [this] { engine->GetOverlay().Show(*engine->GetScene().CreateObject("video")); }},
    };
    for (const Case& c : cases) {
        // The test framework has already called SetUp once and will call TearDown once more at the
        // end, so this order keeps the calls paired.
        TearDown();  // a fresh game for each case
        SetUp();
        if (c.prepare) c.prepare();
        LogCapture log;
        double start = engine->GetTime().time;
        ScriptRunner* runner = Run(c.script);
        EXPECT_TRUE(runner->Failed()) << c.script;
        // Exactly one matching line: the failure must not be logged again on later frames.
        EXPECT_EQ(log.Count(c.line), 1) << log.Joined();
        EXPECT_NEAR(engine->GetTime().time - start, c.seconds, 0.05) << c.script;
        EXPECT_EQ(engine->GetPlatform().ExitStatus(), ScriptRunner::FAILED_STATUS);
        EXPECT_TRUE(engine->GetPlatform().QuitRequested());
        // Even where "upper" was on show, its handler must not have run.
        EXPECT_TRUE(Pressed().empty());
    }
}

TEST_F(ScriptRunnerTest, TheDumpShowsTheStackAndWhereTheBoardsButtonsAre) {
    // A single frame is far short of half a second, so "late" is still expected to be hidden,
    // though its hit box is already given.
    Frame();
    nlohmann::json dump = nlohmann::json::parse(DumpRunState());
    // The stack is listed from the bottom up.
    EXPECT_EQ(dump["states"], (std::vector<std::string>{"PlayState", "ButtonBoardState"}));
    // 540 x 960 pixels show 1000 x 1777.8 units: 0.54 pixels a unit, the centre at (270, 480).
    nlohmann::json expected = nlohmann::json::parse(R"([
        { "name": "upper", "class": "WKButtonUpDownIcon", "visible": true, "enabled": true, "inputEnabled": true,
          "hitBox": { "x": 243, "y": 291, "width": 54, "height": 54 } },
        { "name": "lower", "class": "WKButtonUpDownIcon", "visible": true, "enabled": true, "inputEnabled": true,
          "hitBox": { "x": 216, "y": 615, "width": 108, "height": 54 } },
        { "name": "late", "class": "WKButtonUpDownIcon", "visible": false, "enabled": true, "inputEnabled": true,
          "hitBox": { "x": 405, "y": 453, "width": 54, "height": 54 } },
        { "name": "caption", "class": "WKGuiObject", "visible": true, "enabled": true, "inputEnabled": true,
          "hitBox": null }
    ])");
    // Must hold before the loop, which uses the same index in both lists.
    ASSERT_EQ(dump["gui"].size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        nlohmann::json got = dump["gui"][i];
        // Hit boxes are computed in floating point, so they are compared within 0.01 pixel and
        // then overwritten with the expected numbers. That lets the final comparison be exact for
        // the whole object. The caption's box is null and goes straight to that comparison.
        if (got["hitBox"].is_object())
            for (auto& [key, value] : got["hitBox"].items()) {
                EXPECT_NEAR(value.get<double>(), expected[i]["hitBox"][key].get<double>(), 0.01) << got;
                value = expected[i]["hitBox"][key];
            }
        EXPECT_EQ(got, expected[i]);
    }
    // A caption faded out is no longer visible. (It does not block the pointer query either.)
    auto* caption = board->Object().FindChild("caption")->GetComponent<TextLabel>();
    // The caption was visible in the dump without being a pointer target, so the two properties
    // are independent.
    EXPECT_FALSE(caption->IsPointerTarget());
    SetAlpha(*caption, 0);
    // Entry 3 is the caption in the order above. No frame runs after the fade, so the dump has to
    // go by the current alpha.
    EXPECT_FALSE(nlohmann::json::parse(DumpRunState())["gui"][3]["visible"]);
}

}  // namespace
