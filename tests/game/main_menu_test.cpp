// The main menu over the idle play state: what a first and a later launch show, when a
// tap starts a run, the upgrade button's purchase, the badges, the characters button,
// night mode, the coins shop button's place and the buttons that lead elsewhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/services/Haptics.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/Services.h"
#include "game/frame/ScreenContents.h"
#include "game/frame/States.h"
#include "game/gui/WKAnimatorShowScaleHint.h"
#include "game/gui/WKButtonUpDownIcon.h"
#include "game/menus/MainMenuState.h"
#include "game/menus/MainMenuTransitions.h"
#include "game/progression/DailyChallengePicks.h"
#include "game/progression/GameDataKeys.h"
#include "game/progression/PreferenceCodec.h"
#include "game/scene/ForcedBuyFirstUpgradeState.h"
#include "game/scene/NightModePainter.h"
#include "game/scene/NightModeSpriteChanger.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

// Builds the main menu for a chosen player record and checks what it shows and where its touches
// lead. A Record is copied into the game data by OpenMenu, which then has Reopen replace the menu,
// since most of its looks are settled when it is built. The tests press buttons through the real
// input, let a known number of frames pass, and compare the state stack, the game data and the
// recorded analytics. Time matters throughout: a run starts about 0.6 s after its tap, and a
// purchase is booked some 0.45 s later still.
struct Record {
    int coins = 0;
    int bestScore = 0;
    int gamesPlayed = 0;
    int upgrades = 0;
};

class MainMenuTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }
    // The coins shop transition is a static that would carry a test's replacement into the next
    // test, so it is put back before the game is taken down.
    void TearDown() override {
        MainMenuTransitions::toStarsShop = realStarsShop;
        GameTest::TearDown();
    }

    // A player who has played before, and the menu built afresh for that record, its
    // show animations done.
    MainMenuState& OpenMenu(const Record& r) {
        GameData& data = GameData::GetInstance();
        data.data.needShowTutorial = false;
        data.data.coins = r.coins;
        data.data.bestScore = r.bestScore;
        data.data.gamesPlayed = r.gamesPlayed;
        data.data.upgradesPurchased = r.upgrades;
        return Reopen();
    }
    MainMenuState& Reopen() {
        // PopState removes whatever is on top, so an existing menu must be the top state when this
        // is called. When a run has already replaced the menu there is nothing to pop.
        if (MainMenuState::GetInstance()) Manager().PopState();
        Manager().PushState(States::MAIN_MENU_STATE);
        Frames(40);
        return Menu();
    }
    MainMenuState& Menu() { return *MainMenuState::GetInstance(); }

    void Tap(Vec2 at) {
        Down(at);
        Frame();
        Up(at);
        Frame();
    }
    // Returns void because ASSERT_NE leaves the function on failure, so a missing button ends the
    // press before it is used.
    void Press(Component* button) {
        ASSERT_NE(button, nullptr);
        Tap(button->GetTransform().GetPosition().XY());
    }
    // Counts 60 frames to the second. Adding 0.5 rounds to the nearest frame, so 1.1 s gives 66
    // frames even if the float product falls just short of that.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // A null pointer counts as not shown, so an element that was never made passes the same checks
    // as a hidden one.
    static bool Shown(const Component* c) { return c && c->Object().ActiveInHierarchy(); }
    static bool Shown(const SceneObject* o) { return o && o->ActiveInHierarchy(); }

    // The coins shop's own transition, put back after a test that counts the pushes instead.
    const std::function<void()> realStarsShop = MainMenuTransitions::toStarsShop;

    // The cast is unchecked and relies on the fixture having installed the recording analytics.
    RecordingAnalytics& Analytics() { return static_cast<RecordingAnalytics&>(*engine->GetServices().analytics); }
    int Sent(const std::string& event) {
        const auto& events = Analytics().Events();
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
};

TEST_F(MainMenuTest, AFirstLaunchShowsOnlyTheBestScoreTheCrownAndTheHintAndATapStartsTheTutorialRun) {
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "MainMenuState"}));
    MainMenuState& menu = Menu();
    EXPECT_EQ(menu.bestScoreLabel->GetText(), "0");
    for (const SceneObject* shown : {&menu.bestScoreLabel->Object(), menu.bestScoreCrown.Get(), menu.bestScoreText.Get(),
                                     menu.tapToStartLabel.Get()})
        EXPECT_TRUE(Shown(shown)) << shown->Name();
    // The element type is spelled out so that pointers to different button classes can share one
    // list.
    for (const Component* hidden : std::initializer_list<const Component*>{
             menu.buttonUpgrade.Get(), menu.buttonOptions.Get(), menu.buttonChallenges.Get(), menu.buttonCharacters.Get(),
             menu.buttonBoosters.Get(), menu.buttonNightModeChanger.Get(), menu.buttonStarsShop.Get(),
             menu.buttonLeaderboard.Get()}) {
        EXPECT_FALSE(Shown(hidden)) << hidden->Object().Name();
        // Being hidden is not enough: a button that still took input would swallow the tap made
        // below in its place.
        EXPECT_FALSE(static_cast<const WKGuiObject*>(hidden)->inputEnabled) << hidden->Object().Name();
    }

    // Where the hidden day/night switch would be is play area now: the tap starts the run.
    bool night = GameData::GetInstance().IsNightMode();
    // Drops what the launch recorded, so the complete list compared at the end starts with the
    // tap.
    Analytics().Clear();
    Tap(menu.buttonNightModeChanger->GetTransform().GetPosition().XY());
    EXPECT_EQ(GameData::GetInstance().IsNightMode(), night);
    ASSERT_TRUE(RunUntil([] { return TopStateClassName() == "TutorialAnimationState"; }, 60));
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "TutorialAnimationState"}));
    EXPECT_NE(Play().spawnedShape.Get(), nullptr) << "the run has begun under the tutorial";
    EXPECT_EQ(MainMenuState::GetInstance(), nullptr);
    // After its first 3 s a touch below the middle ends the tutorial: the run is the player's.
    Seconds(3.1f);
    Tap({0, -300});
    EXPECT_EQ(Manager().GetTopState(), &Play());
    // The whole list is compared, so neither the tutorial nor the touch that ended it may add an
    // event of its own.
    EXPECT_EQ(Analytics().Events(),
              (std::vector<std::string>{"design run endless game", "progression start game_in_endless_mode"}));
}

TEST_F(MainMenuTest, OnlyATapOnThePlayAreaStartsARunAndOnlyOnce) {
    struct Case {
        const char* where;
        // A function rather than a fixed point, because each case builds a new menu and the
        // position has to be read from that one.
        std::function<Vec2()> at;
        bool starts;
    };
    // The origin is the middle of the screen, so the lower edge lies half a height below zero. The
    // cases at 125 and 115 units above it fall on either side of the 120 unit strip that starts no
    // run.
    const float bottom = -WKConstants::SCREEN_HEIGHT / 2;
    std::vector<Case> cases = {
        {"the middle of the screen", [] { return Vec2{0, 0}; }, true},
        {"the hint, a text that is no pointer target", [this] { return Menu().tapToStartLabel->transform.GetPosition().XY(); },
         true},
        {"just above the bottom 120 units", [bottom] { return Vec2{300, bottom + 125}; }, true},
        {"inside the bottom 120 units", [bottom] { return Vec2{300, bottom + 115}; }, false},
        {"the play state's coin counter", [this] { return Play().coinsText->GetBounds().Center(); }, false},
        {"the play state's coin icon", [this] { return Play().coinsIcon->GetBounds().Center(); }, false},
        {"the upgrade's price tag, no button", [this] { return Menu().priceGroup->transform.GetPosition().XY(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        MainMenuState& menu = OpenMenu({});
        Analytics().Clear();
        Tap(c.at());
        // Longer than the 0.6 s a start takes, so a run that was going to begin has begun.
        Seconds(1);
        EXPECT_EQ(Sent("design run endless game"), c.starts ? 1 : 0);
        EXPECT_EQ(MainMenuState::GetInstance() == nullptr, c.starts);
        if (c.starts) {
            EXPECT_NE(Play().spawnedShape.Get(), nullptr);
        } else {
            // The reference is used only on this branch: where a run started, the menu it names
            // has gone.
            EXPECT_FALSE(menu.transitionNow);
        }
        // A started run cannot be turned back into a menu, so each case gets a whole new game. The
        // last SetUp leaves one for the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(MainMenuTest, ASecondTapBeforeTheMenuHasLeftIsIgnored) {
    OpenMenu({});
    Analytics().Clear();
    Tap({0, 0});
    EXPECT_TRUE(Menu().transitionNow);
    EXPECT_TRUE(Menu().allButtonsDisabled);
    // The waits add up to 0.5 s before the menu is checked, still short of 0.6 s, and to 0.8 s
    // before the run is. The second tap falls in the first part, while the menu is on its way out.
    Seconds(0.3f);
    Tap({100, 100});
    Seconds(0.2f);
    ASSERT_NE(MainMenuState::GetInstance(), nullptr) << "0.6 s pass before the run starts";
    Seconds(0.3f);
    EXPECT_EQ(MainMenuState::GetInstance(), nullptr);
    EXPECT_EQ(Sent("design run endless game"), 1);
    EXPECT_EQ(Sent("progression start game_in_endless_mode"), 1);
    // Had the second tap reached the play state, a shape would have been counted by now.
    EXPECT_EQ(Play().shapesCount, 0);
    EXPECT_NE(Play().spawnedShape.Get(), nullptr);
}

TEST_F(MainMenuTest, TheFirstAffordableUpgradeIsForcedAndHidesTheHint) {
    struct Case {
        int coins;
        bool forced;
    };
    // The first upgrade costs 15, so 14 is one coin short. The forced case stays last because its
    // screen lies over the menu, where the pop in Reopen would take it off instead of the menu.
    for (const Case& c : {Case{14, false}, Case{15, true}}) {
        SCOPED_TRACE(c.coins);
        MainMenuState& menu = OpenMenu({c.coins, 30, 10, 0});
        EXPECT_EQ(StateClassNames(),
                  c.forced ? (std::vector<std::string>{"PlayState", "MainMenuState", "ForcedBuyFirstUpgradeState"})
                           : (std::vector<std::string>{"PlayState", "MainMenuState"}));
        EXPECT_EQ(Shown(menu.tapToStartLabel.Get()), !c.forced);
        EXPECT_EQ(menu.upgradePrice->GetText(), "15");
        EXPECT_TRUE(Shown(menu.priceGroup.Get()));
        // Affordable: the button pulses around its own scale and wears its badge.
        auto* pulse = menu.buttonUpgrade->Object().GetComponent<WKAnimatorShowScaleHint>();
        // The pulse component is there only while the upgrade can be paid for, so its mere
        // presence is the test.
        EXPECT_EQ(pulse != nullptr, c.forced);
        if (pulse) {
            EXPECT_FLOAT_EQ(pulse->scaleStartValue, 0.7f);
        }
        EXPECT_EQ(Shown(menu.upgradeMark.Get()), c.forced);
    }
}

// The forced screen's button is the menu's own purchase: the water is bought, shown in
// the play scene, and a tap after its banner brings the menu back without the screen.
TEST_F(MainMenuTest, TheForcedScreensButtonBuysTheWaterThroughTheMenu) {
    MainMenuState& menu = OpenMenu({15, 30, 10, 0});
    auto* forced = dynamic_cast<ForcedBuyFirstUpgradeState*>(Manager().GetTopState());
    ASSERT_NE(forced, nullptr);
    auto& haptics = static_cast<DesktopHaptics&>(engine->Haptics());
    // Forgets earlier feedback, so the exact list below can hold only what the press caused.
    haptics.ClearDelivered();
    Seconds(0.5f);  // its show animations
    Press(forced->buttonUpgrade.Get());
    Seconds(0.3f);
    EXPECT_EQ(Manager().GetTopState(), &menu) << "the forced screen has closed";
    EXPECT_EQ(haptics.Delivered(), std::vector<HapticKind>{HapticKind::Success}) << "the menu's purchase has begun";
    EXPECT_TRUE(menu.transitionNow);
    // The menu already shows the new count, although the purchase is booked only after it has
    // left.
    EXPECT_EQ(menu.upgradeNumber->GetText(), "1");

    Seconds(1.1f);  // 0.6 s, then 0.45 s more
    EXPECT_EQ(MainMenuState::GetInstance(), nullptr);
    EXPECT_EQ(GameData::GetInstance().GetUpgradesPurchased(), 1);
    EXPECT_EQ(GameData::GetInstance().GetCoins(), 0);
    // The limit is in frames, 15 s of them, to leave room for the whole show of the bought water.
    ASSERT_TRUE(RunUntil([] { return TopStateClassName() == "TapToContinueState"; }, 60 * 15));
    EXPECT_NE(Play().water.Get(), nullptr) << "the water's show";
    Tap({0, 0});
    // Waits for both: the menu must exist and also be on top, so a forced screen opening over it
    // again would fail here.
    ASSERT_TRUE(RunUntil([] { return MainMenuState::GetInstance() != nullptr && TopStateClassName() == "MainMenuState"; },
                         120));
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "MainMenuState"}));
    EXPECT_NE(Play().water.Get(), nullptr) << "the water is applied to the fresh play state";
    EXPECT_TRUE(Shown(Menu().tapToStartLabel.Get()));
}

TEST_F(MainMenuTest, WithoutTheCoinsTheUpgradeButtonLeadsToTheCoinsShopAndWithAllBoughtItDoesNothing) {
    int shops = 0;
    // Counts the visits in place of opening the shop, so the menu stays on top and the second half
    // can go on from it.
    MainMenuTransitions::toStarsShop = [&] { ++shops; };
    {
        // The reference lives in a block of its own because the next OpenMenu replaces this menu.
        MainMenuState& menu = OpenMenu({40, 30, 10, 3});  // the fourth costs 50
        Press(menu.buttonUpgrade.Get());
        EXPECT_EQ(shops, 1);
        EXPECT_FALSE(menu.transitionNow);
    }
    MainMenuState& menu = OpenMenu({5000, 30, 10, 24});
    EXPECT_FALSE(Shown(menu.priceGroup.Get()));
    EXPECT_FALSE(Shown(menu.upgradeMark.Get()));
    Press(menu.buttonUpgrade.Get());
    // Longer than the 1.05 s of a purchase, so one begun by mistake would have shown itself.
    Seconds(1.5f);
    EXPECT_EQ(shops, 1);
    EXPECT_EQ(MainMenuState::GetInstance(), &menu);
    EXPECT_FALSE(menu.transitionNow);
    EXPECT_EQ(GameData::GetInstance().GetCoins(), 5000);
}

TEST_F(MainMenuTest, BuyingAnUpgradeHopsCountsTheCoinsDownSavesAndShowsItInThePlayScene) {
    MainMenuState& menu = OpenMenu({100, 30, 10, 2});  // the third costs 30
    auto& haptics = static_cast<DesktopHaptics&>(engine->Haptics());
    haptics.ClearDelivered();
    engine->Audio().ClearPlays();
    // The resting place, needed twice: the arrow must be well above it in the middle of the hop
    // and exactly back on it after.
    Vec3 arrowAt = menu.iconUpgradeUp->transform.GetLocalPosition();
    Press(menu.buttonUpgrade.Get());
    EXPECT_EQ(haptics.Delivered(), std::vector<HapticKind>{HapticKind::Success});
    // Searches all recent plays, since other sounds may have been started by the same press.
    bool jingle = std::any_of(engine->Audio().RecentPlays().begin(), engine->Audio().RecentPlays().end(),
                              [](const AudioPlay& p) { return p.clip == "sound/buy_upgrade" && p.volume == 0.6f; });
    EXPECT_TRUE(jingle);
    EXPECT_EQ(menu.upgradeNumber->GetText(), "3") << "the new count at once";
    EXPECT_TRUE(menu.allButtonsDisabled);
    Seconds(0.15f);
    EXPECT_GT(menu.iconUpgradeUp->transform.GetLocalPosition().y, arrowAt.y + 10) << "the arrow hops";
    Seconds(0.25f);
    EXPECT_EQ(menu.iconUpgradeUp->transform.GetLocalPosition(), arrowAt);
    // 0.4 s after the press the count on the button has changed but the coins have not: the two
    // are updated at different moments.
    EXPECT_EQ(GameData::GetInstance().GetCoins(), 100) << "nothing is taken before the menu has gone";

    Seconds(0.75f);  // 0.6 s, then 0.45 s more
    EXPECT_EQ(MainMenuState::GetInstance(), nullptr);
    EXPECT_EQ(GameData::GetInstance().GetCoins(), 70);
    EXPECT_EQ(GameData::GetInstance().GetUpgradesPurchased(), 3);
    // Reads the stored preferences rather than the live game data, to show that 100 - 30 = 70 has
    // been saved and not just set.
    PreferenceEntries saved(engine->Prefs());
    EXPECT_EQ(saved.GetInt(game_data_keys::COINS), 70);
    EXPECT_EQ(saved.GetInt(game_data_keys::UPGRADES_PURCHASED), 3);
    Seconds(0.9f);
    EXPECT_EQ(Play().coinsText->GetText(), "70") << "counted down on the play state";
    EXPECT_TRUE(RunUntil([] { return TopStateClassName() == "TapToContinueState"; }, 300));

    // The third upgrade meets character 4's condition: the menu built after the show announces it.
    LogCapture log;
    // The capture above has to exist before this tap, because the message comes while the new menu
    // is being built.
    Tap({0, 0});
    ASSERT_TRUE(RunUntil([] { return MainMenuState::GetInstance() != nullptr; }, 120));
    EXPECT_EQ(log.Count("new character 4 unlocked"), 1) << log.Joined();
    EXPECT_TRUE(GameData::GetInstance().IsCharacterUnlocked(4, false));
}

TEST_F(MainMenuTest, TheChallengesBadgeWaitsForFivePlayedGamesAScoreAndNothingElseToDo) {
    struct Case {
        const char* what;
        Record record;
        bool challengePlayed, allCompleted, shown;
    };
    // The first row meets all conditions, and each row after it breaks just one. One upgrade is
    // already bought in each record, so the forced first purchase stays out of the way even with
    // 20 coins.
    const Case cases[] = {
        {"five games and a best score", {0, 12, 5, 1}, false, false, true},
        {"only four games", {0, 12, 4, 1}, false, false, false},
        {"no best score", {0, 0, 9, 1}, false, false, false},
        {"a challenge played since the start", {0, 12, 9, 1}, true, false, false},
        {"every challenge completed", {0, 12, 9, 1}, false, true, false},
        {"an upgrade affordable", {20, 12, 9, 1}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameData& data = GameData::GetInstance();
        data.challengePlayed = c.challengePlayed;
        // The game data outlives the case, so the completed list is emptied before it is filled
        // anew.
        data.data.challengesCompleted.clear();
        if (c.allCompleted)
            for (int n = 0; n < NORMAL_CHALLENGE_COUNT; ++n) data.data.challengesCompleted.push_back(n);
        EXPECT_EQ(Shown(OpenMenu(c.record).challengeMark.Get()), c.shown);
        EXPECT_FALSE(Shown(Menu().charactersMark.Get()));
    }
}

TEST_F(MainMenuTest, TheCharactersButtonShowsTheCurrentCharacter) {
    struct Case {
        int id;
        bool paid;
        std::string icon;  // empty: the default icon, upside down
        Color up;
    };
    // The default purple by the game's colour conversion (each byte / 256); a character's
    // button colour as its shape's template writes it.
    const Color purple = WKUtils::ToRgbColor(0x9175D9);
    // Id 0 appears twice: the paid flag alone decides between the default look and the paid
    // character. Id 30 has no entry and must fall back to the default instead of failing.
    const Case cases[] = {
        {0, false, "", purple},
        {1, false, "shapes/character_1", Color{0xF5, 0xC2, 0x4E} * (1.0f / 255)},
        {0, true, "shapes/character_paid_0", Color{0xE7, 0xB8, 0xF5} * (1.0f / 255)},
        {30, false, "", purple},  // a saved id the catalogue lacks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon.empty() ? "default" : c.icon);
        // Both fields are set before OpenMenu, since the button is checked on the menu built for
        // them.
        GameData::GetInstance().data.currentSpecialFigureId = c.id;
        GameData::GetInstance().data.paidCharacter = c.paid;
        WKButtonUpDownIcon& button = *OpenMenu({}).buttonCharacters;
        SpriteRenderer& icon = *button.icon;
        if (c.icon.empty()) {
            EXPECT_EQ(icon.GetPicture(), "ui/icon_character");
            EXPECT_FLOAT_EQ(icon.GetTransform().GetLocalRotation(), 180);
        } else {
            EXPECT_EQ(icon.GetPicture(), c.icon);
            EXPECT_FLOAT_EQ(icon.GetTransform().GetLocalRotation(), 0);
            Rect drawn = icon.GetBounds();
            // The longer side is scaled to 80 and the other follows, so the picture keeps its
            // proportions and only has to stay within the limit.
            EXPECT_NEAR(std::max(drawn.Width(), drawn.Height()), 80, 0.01f) << "fits 80 x 80";
            EXPECT_LE(std::min(drawn.Width(), drawn.Height()), 80.01f);
        }
        Color up = button.stateUp->GetColor();
        // The tolerance is tight enough to tell the two conversions apart: 0x91 is 145, and 145 /
        // 256 = 0.5664 while 145 / 255 = 0.5686.
        EXPECT_NEAR(up.r, c.up.r, 1e-5f);
        EXPECT_NEAR(up.g, c.up.g, 1e-5f);
        EXPECT_NEAR(up.b, c.up.b, 1e-5f);
        Color down = button.stateDown->GetColor();
        // The sum is not cut off at 1: a red of 0xF5 is 245 / 255 = 0.961, and 1.061 is expected
        // when pressed.
        EXPECT_NEAR(down.r, c.up.r + 0.1f, 1e-5f);
        EXPECT_NEAR(down.g, c.up.g + 0.1f, 1e-5f);
        EXPECT_NEAR(down.b, c.up.b + 0.1f, 1e-5f);
    }
}

// One touch of the switch, and by the next frame the menu, the play state behind it and
// its bought scenery all wear the new look; the play HUD stays hidden under the menu.
TEST_F(MainMenuTest, TheDaySwitchRepaintsTheMenuAndThePlaySceneAtOnceAndReportsTheMode) {
    OpenMenu({0, 10, 10, 16});  // water, lighthouse stage 3, the first boat, clouds, moon and fog among them
    ASSERT_TRUE(GameData::GetInstance().IsNightMode());  // the default
    // The play state from the start of the test was built with no upgrades, and setting the record
    // does not rebuild it, so a new one is needed for the scenery.
    Manager().ChangeState(States::PLAY_STATE);  // a play state built with the sixteen
    Manager().PushState(States::MAIN_MENU_STATE);
    Frames(40);
    // Fetched only now, because the change of state did away with the menu OpenMenu returned.
    MainMenuState& menu = Menu();
    PlayState& play = Play();
    Camera* background = engine->GetScene().Find("ClearCamera")->GetComponent<Camera>();
    // Visits the objects of both screens and passes over those already marked for destruction, so
    // leftovers of the replaced states do not count.
    auto live = [this](auto visit) {
        engine->GetScene().ForEachObject([&](SceneObject& o) {
            if (!o.IsBeingDestroyed()) visit(o);
        });
    };
    // Kept as the reference for both rounds. It is compared by index further down, so the scene
    // must list its objects in the same order each time.
    std::vector<std::string> nightPictures;
    live([&](SceneObject& o) {
        if (o.GetComponent<NightModeSpriteChanger>()) nightPictures.push_back(o.GetComponent<SpriteRenderer>()->GetPicture());
    });
    for (const char* picture : {"upgrades/water_back_night", "upgrades/moon_night", "upgrades/fog_night", "upgrades/cloud_night",
                                "ui/next_frame_night"})
        EXPECT_NE(std::find(nightPictures.begin(), nightPictures.end(), picture), nightPictures.end()) << picture;
    Analytics().Clear();

    // Day comes first because the game starts in night mode, so each press is a real change.
    for (bool night : {false, true}) {
        SCOPED_TRACE(night ? "to night" : "to day");
        // Only pressed, not released: the switch acts on the touch going down, and everything
        // below is checked while it is still held.
        Down(menu.buttonNightModeChanger->GetTransform().GetPosition().XY());
        Frame();
        ASSERT_EQ(GameData::GetInstance().IsNightMode(), night);
        EXPECT_EQ(background->GetBackgroundColor(), night ? WKConstants::NIGHT_COLOR : Color::White());
        EXPECT_EQ(Analytics().Events().back(), night ? "design set night mode" : "design set day mode");

        // Every painted text and picture of both screens has its colour for the new mode
        // (the alpha is the animations' own: the menu's hint blinks, the HUD stays hidden).
        std::vector<std::string> painted;
        live([&](SceneObject& o) {
            NightModePainter* painter = o.GetComponent<NightModePainter>();
            if (!painter) return;
            painted.push_back(o.Name());
            Color want = night ? painter->nightColor : painter->dayColor;
            // A painted object carries either a text or a picture, so the colour is read from the
            // label if there is one and from the sprite otherwise.
            Color got = o.GetComponent<TextLabel>() ? o.GetComponent<TextLabel>()->GetColor()
                                                    : o.GetComponent<SpriteRenderer>()->GetColor();
            EXPECT_EQ(got.WithAlpha(1), want.WithAlpha(1)) << o.Name();
        });
        for (const char* name : {"score", "caption", "tap_to_play", "coins_text", "score_label", "goal_line", "result_flag"})
            EXPECT_NE(std::find(painted.begin(), painted.end(), name), painted.end()) << name;
        EXPECT_EQ(menu.bestScoreLabel->GetColor(), night ? Color::White() : WKConstants::DAY_GRAY_COLOR);
        EXPECT_EQ(play.coinsText->GetColor(), night ? Color::White() : WKConstants::DAY_GRAY_COLOR);
        // Repainting must keep the alpha: a plain change to the new colour would bring the hidden
        // HUD up under the menu.
        for (const SpriteRenderer* hud : {play.goalLine.Get(), play.resultFlag.Get(), play.nextFigureFrame.Get()})
            EXPECT_EQ(hud->GetColor().a, 0) << hud->Object().Name();
        EXPECT_EQ(play.scoreLabel->GetColor().a, 0);

        // The scenery with two pictures, and the lighthouse and boat from the new set.
        std::vector<std::string> pictures;
        live([&](SceneObject& o) {
            if (o.GetComponent<NightModeSpriteChanger>()) pictures.push_back(o.GetComponent<SpriteRenderer>()->GetPicture());
        });
        // Fatal, because the loop below uses one index for both lists.
        ASSERT_EQ(pictures.size(), nightPictures.size());
        for (size_t i = 0; i < pictures.size(); ++i) {
            // The day picture has the same name without its ending: upgrades/moon_night becomes
            // upgrades/moon.
            std::string day = nightPictures[i].substr(0, nightPictures[i].size() - std::string("_night").size());
            EXPECT_EQ(pictures[i], night ? nightPictures[i] : day);
        }
        // The sixteen upgrades include lighthouse stage 3, which is index 2, and the first boat,
        // index 0. These two take their picture from the play state's lists.
        EXPECT_EQ(play.lighthouse->GetComponent<SpriteRenderer>()->GetPicture(),
                  (night ? play.nightLighthouses : play.dayLightHouses)[2]);
        EXPECT_EQ(play.boat->GetComponent<SpriteRenderer>()->GetPicture(), (night ? play.nightBoats : play.dayBoats)[0]);

        // Released in the middle of the screen, where a full tap would start a run. The touch
        // began on the switch, so the menu must stay.
        Up({0, 0});
        Frame();
        EXPECT_EQ(MainMenuState::GetInstance(), &menu) << "the switch is no play area";
    }
    // One event for each of the two presses, so a repaint reports nothing by itself.
    EXPECT_EQ(Analytics().Events().size(), 2u);

    // Back to day, and the run started next fades the HUD in with its day colours.
    Press(menu.buttonNightModeChanger.Get());
    TapToPlay();
    Seconds(0.5f);
    // Compared with its alpha this time, so the fade must have finished within the half second.
    EXPECT_EQ(Play().scoreLabel->GetColor(), WKConstants::DAY_GRAY_COLOR);
    EXPECT_EQ(Play().goalLine->GetColor(), WKConstants::DAY_GRAY_COLOR);
}

TEST_F(MainMenuTest, TheCoinsShopButtonStaysFortyUnitsLeftOfTheCounterWhateverItsWidth) {
    MainMenuState& menu = OpenMenu({5, 10, 10, 1});
    TextLabel& coins = *Play().coinsText;
    Transform& button = menu.buttonStarsShop->GetTransform();
    float y = button.GetLocalPosition().y;
    for (const char* shown : {"5", "1234567"}) {
        SCOPED_TRACE(shown);
        coins.SetText(shown);
        // The button follows the counter during a frame, not at the moment the text changes.
        Frame();
        // Measured from the counter's left edge, which moves as the number grows from one digit to
        // seven, while the button's height must not change.
        EXPECT_NEAR(coins.GetBounds().xMin - button.GetPosition().x, 40, 0.5f);
        EXPECT_EQ(button.GetLocalPosition().y, y);
    }
    // Also while another screen lies over the menu.
    Manager().PushState(States::TAP_TO_CONTINUE_STATE);
    coins.SetText("88");
    Frame();
    EXPECT_NEAR(coins.GetBounds().xMin - button.GetPosition().x, 40, 0.5f);
}

// The gear opens the options over the menu, turned a quarter to the right and one unit
// nearer; a touch outside the options' controls closes them and turns it back. The back
// key opens the quit dialog over the menu.
TEST_F(MainMenuTest, TheGearOpensTheOptionsAndTheBackKeyTheQuitDialog) {
    MainMenuState& menu = OpenMenu({0, 10, 10, 1});
    Transform& gear = menu.buttonOptions->GetTransform();
    // Angle and depth are noted before the press, so both the turn and the way back are measured
    // against the menu's own values.
    const float angle = gear.GetLocalRotation();
    const float z = gear.GetLocalPosition().z;
    Press(menu.buttonOptions.Get());
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "MainMenuState", "OptionsState"}));
    Seconds(0.6f);
    EXPECT_NEAR(gear.GetLocalRotation(), angle - 90, 0.01f);
    EXPECT_FLOAT_EQ(gear.GetLocalPosition().z, z - 1);

    // Lands on the play area too, so it also shows that the options keep the touch from the menu
    // below.
    Tap({0, -600});
    Seconds(1);
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "MainMenuState"}));
    // The same object as before: the options lay over the menu and did not cause it to be rebuilt.
    EXPECT_EQ(MainMenuState::GetInstance(), &menu);
    EXPECT_FALSE(menu.transitionNow) << "the touch that closed the options started no run";
    EXPECT_NEAR(gear.GetLocalRotation(), angle, 0.01f);
    EXPECT_FLOAT_EQ(gear.GetLocalPosition().z, z);

    engine->GetInput().InjectKey(Key::Escape, true);
    Frame();
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "MainMenuState", "QuitState"}));
}

}  // namespace
