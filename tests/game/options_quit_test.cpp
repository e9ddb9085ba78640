// The options screen and the quit dialog, opened from the main menu as a player opens
// them (its gear, its back key): closing once however often asked, the gear turned back
// only by a touch outside, the switches' settings kept, the tutorial replayed in a new
// run, and Yes saving and ending the program through the platform.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Haptics.h"
#include "engine/scene/Scene.h"
#include "game/frame/States.h"
#include "game/gui/WKButtonSound.h"
#include "game/gui/WKButtonUpDownIcon.h"
#include "game/gui/WKButtonVibration.h"
#include "game/menus/MainMenuState.h"
#include "game/menus/OptionsState.h"
#include "game/menus/QuitState.h"
#include "game/progression/GameDataKeys.h"
#include "game/progression/PreferenceCodec.h"
#include "game/text_sound/WKSoundManager.h"
#include "screen_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

const std::vector<std::string> MENU_ONLY{"PlayState", "MainMenuState"};

class OptionsQuitTest : public ScreenTest {
protected:
    void SetUp() override { StartOnMenu(); }
    void TearDown() override {
        OptionsState::menuOptionsButton = nullptr;
        OptionsState::replayTutorialTransition = "OptionsToPlayStateTransitionState";
        ScreenTest::TearDown();
    }
    // A player past the first launch: the menu shows its buttons.
    void StartOnMenu() {
        StartGame(1, [this] {
            PreferenceEntries prefs(engine->Prefs());
            prefs.SetBool(game_data_keys::PLAYER_PREFS, true);
            prefs.SetBool(game_data_keys::NEED_SHOW_TUTORIAL, false);
        });
        RunFor(0.5f);  // the menu's buttons have come in
    }
    // Opens the screen from the menu: the gear for the options, the back key for the quit dialog.
    template <class T>
    T* Open(const std::string& path) {
        EXPECT_EQ(StateClassNames(), MENU_ONLY);
        if (path == States::OPTIONS_STATE) Press("options");
        else BackKey();
        RunFor(0.4f);  // the controls have come in
        return dynamic_cast<T*>(Manager().GetTopState());
    }
    SceneObject& Gear() { return MainMenuState::GetInstance()->buttonOptions->Object(); }
};

TEST_F(OptionsQuitTest, EachWayToCloseClosesTheScreenOnceAndLeavesTheMenu) {
    struct Case {
        const char* screen;
        const char* button;  // pressed twice; none: the back key twice
        float closingTime;
    };
    const Case cases[] = {
        {States::OPTIONS_STATE, nullptr, 0.75f},
        {States::QUIT_STATE, nullptr, 0.5f},
        {States::QUIT_STATE, "no", 0.5f},
        {States::QUIT_STATE, "close", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + ", " + (c.button ? c.button : "back key"));
        WKGameState* screen = Open<WKGameState>(c.screen);
        ASSERT_NE(screen, nullptr);
        for (int twice = 0; twice < 2; ++twice) c.button ? Press(c.button) : BackKey();
        EXPECT_TRUE(screen->allButtonsDisabled) << "its controls went with the hide animations";
        RunFor(c.closingTime - 0.1f);
        EXPECT_EQ(Manager().GetTopState(), screen) << "it closes after its hide animations";
        RunFor(0.2f);
        EXPECT_EQ(StateClassNames(), MENU_ONLY);
    }
}

// The menu turns its gear by -90 degrees and brings it 1 unit nearer when it opens the
// options; only a touch outside their controls turns it back.
TEST_F(OptionsQuitTest, ATouchOutsideTheOptionsTurnsTheGearBackTheBackKeyDoesNot) {
    const float angle = Gear().transform.GetLocalRotation();
    const float z = Gear().transform.GetLocalPosition().z;
    for (bool outside : {true, false}) {
        SCOPED_TRACE(outside ? "a touch outside" : "the back key");
        auto* options = Open<OptionsState>(States::OPTIONS_STATE);
        ASSERT_NE(options, nullptr);
        EXPECT_NEAR(Gear().transform.GetLocalPosition().z, z - 1, 1e-5f);
        if (outside) {
            Down({0, -600});
            Frame();
            Up({0, -600});
            Frame();
        } else {
            BackKey();
        }
        EXPECT_TRUE(options->hidding);
        RunFor(1);
        EXPECT_EQ(StateClassNames(), MENU_ONLY);
        EXPECT_FALSE(MainMenuState::GetInstance()->transitionNow) << "no run started";
        EXPECT_NEAR(Gear().transform.GetLocalRotation(), outside ? angle : angle - 90, 1e-3f);
        EXPECT_NEAR(Gear().transform.GetLocalPosition().z, outside ? z : z - 1, 1e-5f);
    }
    // Without a menu there is no gear to turn.
    Manager().PopState();
    Manager().PushState(States::OPTIONS_STATE);
    RunFor(0.4f);
    Down({0, -600});
    Frame();
    Up({0, -600});
    RunFor(1);
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState"}));
}

// Switched off on the options screen, sound and vibration stay off when the screen
// opens again, and after the game quits and starts again.
TEST_F(OptionsQuitTest, TheSwitchesSettingsSurviveReopeningTheScreenAndTheGame) {
    engine.reset();
    dataDir = folder.Path();
    StartOnMenu();
    Open<OptionsState>(States::OPTIONS_STATE);
    Press("sound");
    Press("vibration");
    EXPECT_FALSE(GameData::GetInstance().IsSoundOn());
    EXPECT_FALSE(WKSoundManager::GetInstance()->IsSoundEnabled());
    EXPECT_FALSE(GameData::GetInstance().IsVibrationEnabled());
    EXPECT_FALSE(engine->Haptics().IsActive());
    BackKey();
    RunFor(1);

    auto expectBothOff = [&](const char* when) {
        SCOPED_TRACE(when);
        auto* options = Open<OptionsState>(States::OPTIONS_STATE);
        ASSERT_NE(options, nullptr);
        for (WKButtonToggleBase* toggle : std::vector<WKButtonToggleBase*>{options->buttonSound.Get(),
                                                                           options->buttonVibration.Get()}) {
            EXPECT_FALSE(toggle->onUp->Object().ActiveSelf());
            EXPECT_TRUE(toggle->offUp->Object().ActiveSelf());
        }
    };
    expectBothOff("the screen opened again");
    engine->GetPlatform().NotifyQuit();  // the game quits: it saves
    engine.reset();
    StartOnMenu();
    EXPECT_FALSE(GameData::GetInstance().IsSoundOn());
    EXPECT_FALSE(WKSoundManager::GetInstance()->IsSoundEnabled());
    EXPECT_FALSE(engine->Haptics().IsActive());
    expectBothOff("the game started again");
}

TEST_F(OptionsQuitTest, TheTutorialControlReplaysTheTutorialInANewRun) {
    Open<OptionsState>(States::OPTIONS_STATE);
    Press("tutorial");
    EXPECT_TRUE(GameData::GetInstance().NeedShowTutorial());
    EXPECT_EQ(TopStateClassName(), "OptionsToPlayStateTransitionState");
    // The shade comes and goes; under it the stack became a new play state, whose run
    // shows the tutorial.
    ASSERT_TRUE(RunUntil([] { return TopStateClassName() == "TutorialAnimationState"; }, 60));
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "TutorialAnimationState"}));
    EXPECT_NE(Play().spawnedShape.Get(), nullptr);

    // Without the transition the control says so and the screen stays.
    OptionsState::replayTutorialTransition = "NoSuchTransition";
    Manager().PushState(States::OPTIONS_STATE);
    RunFor(0.4f);
    LogCapture log;
    Press("tutorial");
    EXPECT_EQ(log.Count("can't create state NoSuchTransition: no state class of that name"), 1) << log.Joined();
    EXPECT_EQ(StateClassNames().back(), "OptionsState");
}

TEST_F(OptionsQuitTest, YesSavesAndAsksThePlatformToEndTheProgram) {
    Open<QuitState>(States::QUIT_STATE);
    GameData::GetInstance().AddCoins(123);
    Press("yes");
    EXPECT_EQ(engine->Prefs().GetInt(game_data_keys::COINS), 123);
    EXPECT_TRUE(engine->GetPlatform().QuitRequested());
}

}  // namespace
