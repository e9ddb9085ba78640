// The options screen and the quit dialog over a stand-in for the main menu: closing
// once however often asked, the gear turned back only by a touch outside, the
// switches' settings kept, the tutorial replayed in a new run, and Yes saving and
// ending the program through the platform.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/services/Haptics.h"
#include "engine/scene/Scene.h"
#include "game/frame/States.h"
#include "game/gui/WKButtonSound.h"
#include "game/gui/WKButtonVibration.h"
#include "game/menus/OptionsState.h"
#include "game/menus/QuitState.h"
#include "game/progression/GameDataKeys.h"
#include "game/text_sound/WKSoundManager.h"
#include "screen_test_support.h"

namespace stackora {

// Stands in for the options-to-play transition: a new play state that runs at once.
class TestOptionsToPlayTransition : public WKGameState {
public:
    void BeforeFirstUpdate() override {
        WKStateManager::GetInstance()->ChangeState(States::PLAY_STATE);
        PlayState::GetInstance()->RunGame();
    }
};
STACKORA_COMPONENT(TestOptionsToPlayTransition, WKGameState);

}  // namespace stackora

using namespace stackora;
using namespace stackora::testing;

namespace {

const std::vector<std::string> MENU_ONLY{"PlayState", "RecorderState"};

class OptionsQuitTest : public ScreenTest {
protected:
    void SetUp() override { OpenOverMenu(); }
    void TearDown() override {
        OptionsState::menuOptionsButton = nullptr;
        OptionsState::replayTutorialTransition = "OptionsToPlayStateTransitionState";
        ScreenTest::TearDown();
    }
    void OpenOverMenu() {
        StartGame();
        Manager().PushState("prefabs/states/test_recorder");
    }
    template <class T>
    T* Open(const std::string& path) {
        auto* screen = dynamic_cast<T*>(Manager().PushState(path));
        RunFor(0.4f);  // the controls have come in
        return screen;
    }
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

// The menu turned its gear by -90 degrees and brought it 1 unit nearer when it opened
// the options; only a touch outside their controls turns it back.
TEST_F(OptionsQuitTest, ATouchOutsideTheOptionsTurnsTheGearBackTheBackKeyDoesNot) {
    SceneObject* gear = engine->GetScene().CreateObject("options");
    OptionsState::menuOptionsButton = [&] { return gear; };
    for (bool outside : {true, false}) {
        SCOPED_TRACE(outside ? "a touch outside" : "the back key");
        gear->transform.SetLocalRotation(-90);
        gear->transform.SetLocalPosition({-380, -700, 4});
        auto* options = Open<OptionsState>(States::OPTIONS_STATE);
        ASSERT_NE(options, nullptr);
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
        EXPECT_NEAR(gear->transform.GetLocalRotation(), outside ? 0 : -90, 1e-3f);
        EXPECT_NEAR(gear->transform.GetLocalPosition().z, outside ? 5 : 4, 1e-5f);
    }
    // Without a menu there is no gear to turn.
    OptionsState::menuOptionsButton = [] { return nullptr; };
    Open<OptionsState>(States::OPTIONS_STATE);
    Down({0, -600});
    Frame();
    Up({0, -600});
    RunFor(1);
    EXPECT_EQ(StateClassNames(), MENU_ONLY);
}

// Switched off on the options screen, sound and vibration stay off when the screen
// opens again, and after the game quits and starts again.
TEST_F(OptionsQuitTest, TheSwitchesSettingsSurviveReopeningTheScreenAndTheGame) {
    engine.reset();
    dataDir = folder.Path();
    OpenOverMenu();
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
    OpenOverMenu();
    EXPECT_FALSE(GameData::GetInstance().IsSoundOn());
    EXPECT_FALSE(WKSoundManager::GetInstance()->IsSoundEnabled());
    EXPECT_FALSE(engine->Haptics().IsActive());
    expectBothOff("the game started again");
}

TEST_F(OptionsQuitTest, TheTutorialControlReplaysTheTutorialInANewRun) {
    OptionsState::replayTutorialTransition = "TestOptionsToPlayTransition";
    GameData::GetInstance().data.needShowTutorial = false;  // as after the first run
    Open<OptionsState>(States::OPTIONS_STATE);
    Press("tutorial");
    Frame();
    EXPECT_TRUE(GameData::GetInstance().NeedShowTutorial());
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "TutorialAnimationState"}));

    // Until the transition exists the control says so and the screen stays.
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
