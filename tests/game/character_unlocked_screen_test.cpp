// The announcement of a newly unlocked character: its pause before it can be closed,
// one announcement after another, equipping at once, and the bot that closes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/frame/ScriptedPlay.h"
#include "game/frame/States.h"
#include "game/gui/WKButtonUpDownIcon.h"
#include "game/menus/MainMenuState.h"
#include "game/progression/CharacterButton.h"
#include "game/progression/CharacterUnlockedState.h"
#include "game/progression/SelectCharacterState.h"
#include "screen_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

class CharacterUnlockedTest : public ScreenTest {
protected:
    void SetUp() override {
        StartGame();
        Data().data.needShowTutorial = false;
        Manager().PushState(States::MAIN_MENU_STATE);  // a menu with all its buttons
        RunFor(0.7f);
    }
    GameData& Data() { return GameData::GetInstance(); }
    CharacterUnlockedState* Announcement() { return dynamic_cast<CharacterUnlockedState*>(Manager().GetTopState()); }
    // A score of 100 meets the conditions of characters 2 and 9 (heights 50 and 100).
    void ReachScoreOf100() {
        Data().ReportCharacterChallengeAction(CharacterChallengeAction::height, 100);
        ASSERT_TRUE(Data().CheckNewCharacterUnlocked());
    }
};

TEST_F(CharacterUnlockedTest, ItTakesNoCloseNorBackInItsFirstMomentsAndThenAnnouncesTheNextOne) {
    ReachScoreOf100();
    CharacterUnlockedState* first = Announcement();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->number, 2);
    EXPECT_EQ(first->shape->GetPicture(), "shapes/character_2");
    RunFor(0.5f);
    BackKey();
    Down({0, -800});  // outside its card
    Frame();
    Up({0, -800});
    RunFor(0.5f);
    EXPECT_EQ(Announcement(), first) << "still there after 0.75 s";

    Press("close");
    RunFor(0.25f);
    EXPECT_EQ(Announcement(), first) << "it goes 0.3 s after the touch";
    RunFor(0.1f);
    CharacterUnlockedState* second = Announcement();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->number, 9);
    RunFor(1);
    BackKey();
    RunFor(0.4f);
    EXPECT_EQ(TopStateClassName(), "MainMenuState");
    EXPECT_EQ(Data().GetCurrentCharacterID(), 0) << "closing chooses nothing";
}

// Equipped from the announcement, the character is chosen and saved, and the screens
// below that show the choice show it at once.
TEST_F(CharacterUnlockedTest, EquipChoosesTheCharacterAndTheScreensBelowShowIt) {
    ReachScoreOf100();
    RunFor(1.2f);
    Press("equip");
    EXPECT_EQ(Data().GetCurrentCharacterID(), 2);
    EXPECT_FALSE(Data().IsPaidCharacter());
    EXPECT_EQ(MainMenuState::GetInstance()->buttonCharacters->icon->GetPicture(), "shapes/character_2");
    RunFor(0.4f);
    ASSERT_NE(Announcement(), nullptr) << "then character 9";

    // Over the character screen, its check mark moves.
    Manager().ChangeState(States::SELECT_CHARACTER_STATE);
    RunFor(0.5f);
    for (int i = 0; i < 10; ++i) Data().ReportCharacterChallengeAction(CharacterChallengeAction::perfectLand, 0);
    ASSERT_TRUE(Data().CheckNewCharacterUnlocked());  // ten in a row: character 3
    RunFor(1.2f);
    Press("equip");
    SelectCharacterState* grid = SelectCharacterState::GetInstance();
    ASSERT_NE(grid, nullptr);
    for (auto& button : grid->allButtons)
        EXPECT_EQ(button->checkMark->Object().ActiveInHierarchy(), !button->paid && button->number == 3)
            << button->Object().Name();
    GameData::ResetInstance();
    Data().Load();
    EXPECT_EQ(Data().GetCurrentCharacterID(), 3);
}

// Unattended from a first launch, the bot meets the first conditions within its first
// runs; it closes each announcement (over the lose screen or the menu) and plays on.
TEST_F(CharacterUnlockedTest, AutoplayClosesEachAnnouncementAndPlaysOn) {
    TearDown();
    StartGame(7, [&] {
        engine->GetScene().CreateObject("ScriptedPlay")->AddComponent<ScriptedPlay>()->autoplay = true;
    });
    std::vector<std::string> tops;  // the top states in turn
    int announcements = 0;
    const WKGameState* lastTop = nullptr;
    for (int i = 0; i < 40000; ++i) {
        Frame();
        const WKGameState* top = Manager().GetTopState();
        if (top != lastTop && dynamic_cast<const CharacterUnlockedState*>(top)) ++announcements;
        lastTop = top;
        std::string name = TopStateClassName();
        if (tops.empty() || tops.back() != name) tops.push_back(name);
    }
    // Every character met is announced on its own screen; the last is followed by more play.
    EXPECT_EQ(announcements, static_cast<int>(Data().data.unlockedFigures.size()) - 1);
    auto last = std::find(tops.rbegin(), tops.rend(), "CharacterUnlockedState");
    ASSERT_NE(last, tops.rend());
    EXPECT_NE(std::find(tops.rbegin(), last, "PlayState"), last) << "a run after the last announcement";
    EXPECT_GE(Data().data.unlockedFigures.size(), size_t(3));
    EXPECT_GE(Data().GamesPlayed(), 3);
}

}  // namespace
