// The desktop's leaderboard screen: the local board's best ten with their days, opened
// from the main menu's trophy over whatever is on top, and the three ways it closes.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/frame/ScreenContents.h"
#include "game/frame/States.h"
#include "game/gui/WKGuiObject.h"
#include "game/menus/MainMenuState.h"
#include "game/progression/AchievementsManager.h"
#include "game/progression/LeaderboardState.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

// Drives the leaderboard screen with real touches and frames. SetUp puts a freshly built main menu
// over the play state, OpenFromMenu taps the trophy and waits for the screen, and Rows and Column
// read the shown lines back as text. Scores have to be reported before the screen is opened, and
// frames have to pass between an input and the look at the state stack, because screens open and
// close over several frames.
class LeaderboardScreenTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        GameData::GetInstance().data.needShowTutorial = false;  // the menu shows its buttons
        // The menu on top was built while the tutorial flag was still set, so it is replaced by
        // one that sees the new value.
        Manager().PopState();
        Manager().PushState(States::MAIN_MENU_STATE);
        Frames(40);
    }
    void Tap(Vec2 at) {
        Down(at);
        Frame();
        Up(at);
        Frame();
    }
    // The trophy opens the screen on a later frame, as the board answers.
    LeaderboardState* OpenFromMenu() {
        Tap(MainMenuState::GetInstance()->buttonLeaderboard->GetTransform().GetPosition().XY());
        // A non-fatal check, since gtest's ASSERT macros need a function returning void. If
        // another state is on top, the cast below yields null, and the tests assert on that before
        // using the screen.
        EXPECT_TRUE(RunUntil([] { return TopStateClassName() == "LeaderboardState"; }, 10));
        Frames(30);
        return dynamic_cast<LeaderboardState*>(Manager().GetTopState());
    }
    static std::vector<LeaderboardRow*> Rows(LeaderboardState& screen) {
        std::vector<LeaderboardRow*> rows;
        screen.rows->GetComponentsInChildren(rows);
        return rows;
    }
    // The pointer to member picks the label to read, so one helper serves the place, score and
    // date columns. The texts come in the order Rows finds the rows, which the tests take as first
    // place to tenth.
    static std::vector<std::string> Column(LeaderboardState& screen, Ref<TextLabel> LeaderboardRow::*column) {
        std::vector<std::string> texts;
        for (LeaderboardRow* row : Rows(screen)) texts.push_back((row->*column)->GetText());
        return texts;
    }
};

TEST_F(LeaderboardScreenTest, TheTrophyListsTheBestTenWithTheirDays) {
    // Reported out of order on purpose: 5, 12, 9 must come back as 12, 9, 5, with dashes for the
    // seven places left.
    for (int score : {5, 12, 9}) AchievementsManager::GetInstance().ReportScore(score);
    LeaderboardState* screen = OpenFromMenu();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "MainMenuState", "LeaderboardState"}));
    EXPECT_EQ(Column(*screen, &LeaderboardRow::place),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(Column(*screen, &LeaderboardRow::score),
              (std::vector<std::string>{"12", "9", "5", "-", "-", "-", "-", "-", "-", "-"}));
    // Uses the screen's own formatter, so the test holds in whatever form the date is written.
    std::string today = LeaderboardState::LocalDate(std::chrono::system_clock::now());
    EXPECT_EQ(Column(*screen, &LeaderboardRow::date),
              (std::vector<std::string>{today, today, today, "", "", "", "", "", "", ""}));
    // The first three wear their medals.
    std::vector<LeaderboardRow*> rows = Rows(*screen);
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->medal->Object().ActiveSelf(), i < 3) << i;
}

TEST_F(LeaderboardScreenTest, ItClosesWithItsButtonTheBackKeyOrATouchOutsideThePanel) {
    struct Case {
        const char* how;
        std::function<void(LeaderboardState&)> act;
        bool closes;
    };
    const Case cases[] = {
        {"close button", [this](LeaderboardState& s) { Tap(s.buttonClose->GetTransform().GetPosition().XY()); }, true},
        {"back key", [this](LeaderboardState&) { engine->GetInput().InjectKey(Key::Escape, true); Frame(); }, true},
        {"a touch above the panel", [this](LeaderboardState&) { Tap({0, 800}); }, true},
        {"a touch on the list", [this](LeaderboardState& s) { Tap(s.rows->transform.GetPosition().XY()); }, false},
    };
    // Each round opens the screen from the menu again, so each must end with the menu on top.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        LeaderboardState* screen = OpenFromMenu();
        ASSERT_NE(screen, nullptr);
        c.act(*screen);
        // Time for a closing screen to leave, and for the touch on the list to show that it closes
        // nothing.
        Frames(30);
        EXPECT_EQ(TopStateClassName(), c.closes ? "MainMenuState" : "LeaderboardState");
        if (!c.closes) Manager().PopState();
        EXPECT_EQ(MainMenuState::GetInstance()->transitionNow, false) << "the touch never reached the menu";
    }
}

TEST_F(LeaderboardScreenTest, ItOpensOverWhateverIsOnTop) {
    // The run has replaced the menu, which is why the stack below holds no MainMenuState.
    TapToPlay();
    AchievementsManager::GetInstance().ShowLeaderboardsUI();
    EXPECT_EQ(TopStateClassName(), "PlayState") << "the board answers on a later frame";
    Frame();
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "LeaderboardState"}));
}

}  // namespace
