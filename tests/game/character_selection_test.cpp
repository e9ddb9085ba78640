// The character screen through its own touches: what each button shows, buying and
// choosing, the description of a locked character, scrolling, and the ways in and out.

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/Services.h"
#include "game/frame/States.h"
#include "game/gameplay/Shapes.h"
#include "game/menus/MainMenuState.h"
#include "game/progression/CharacterButton.h"
#include "game/progression/CharacterDescriptionState.h"
#include "game/progression/SelectCharacterState.h"
#include "screen_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

class CharacterSelectionTest : public ScreenTest {
protected:
    void SetUp() override {
        StartGame();
        Data().data.needShowTutorial = false;
        SelectCharacterState::lastBallsY = SelectCharacterState::NO_POSITION;
        SelectCharacterState::openStarsShop = [this] { ++shopsOpened; };
    }
    void TearDown() override {
        SelectCharacterState::openStarsShop = realStarsShop;
        SelectCharacterState::lastBallsY = SelectCharacterState::NO_POSITION;
        ScreenTest::TearDown();
    }
    GameData& Data() { return GameData::GetInstance(); }
    // The coins shop's own way in, put back after the tests that count the openings instead.
    const std::function<void()> realStarsShop = SelectCharacterState::openStarsShop;
    static int FreeCount() { return static_cast<int>(Shapes::GetInstantce()->specialShapes.size()); }
    static int PaidCount() { return static_cast<int>(Shapes::GetInstantce()->specialShapesPaid.size()); }

    // The screen as the menu's transition leaves it, its entry slide done.
    SelectCharacterState& OpenGrid() {
        Manager().ChangeState(States::SELECT_CHARACTER_STATE);
        RunFor(0.5f);
        return Grid();
    }
    SelectCharacterState& Grid() { return *SelectCharacterState::GetInstance(); }
    CharacterButton& Button(int id, bool paid) {
        for (auto& b : Grid().allButtons)
            if (b->number == id && b->paid == paid) return *b;
        ADD_FAILURE() << "no button for " << id << (paid ? " paid" : " free");
        return *Grid().allButtons.front();
    }
    float BallsY() { return Grid().balls->transform.GetLocalPosition().y; }
    // Scrolls the button to the middle of the window, as a drag would, and taps it.
    void TapCharacter(int id, bool paid) {
        SelectCharacterState& grid = Grid();
        float y = std::clamp(BallsY() - Button(id, paid).GetTransform().GetPosition().y, grid.layerTopY,
                             grid.layerBottomY);
        Vec3 p = grid.balls->transform.GetLocalPosition();
        grid.balls->transform.SetLocalPosition({p.x, y, p.z});
        Press(Button(id, paid).Object().Name());
    }
    bool Checked(int id, bool paid) { return Button(id, paid).checkMark->Object().ActiveInHierarchy(); }
    std::vector<std::string> CheckedButtons() {
        std::vector<std::string> names;
        for (auto& b : Grid().allButtons)
            if (b->checkMark->Object().ActiveInHierarchy()) names.push_back(b->Object().Name());
        return names;
    }
    // Moves one a frame, keeping the finger down.
    void Hold(Vec2 from, Vec2 to, int moves) {
        Down(from);
        Frame();
        for (int i = 1; i <= moves; ++i) {
            Move(from + (to - from) * (static_cast<float>(i) / moves));
            Frame();
        }
    }
    // Holding still for `hold` frames before letting go leaves no flick.
    void Drag(Vec2 from, Vec2 to, int moves, int hold = 0) {
        Hold(from, to, moves);
        Frames(hold);
        Up(to);
        Frame();
    }
    int Sent(const std::string& event) {
        const auto& events = static_cast<RecordingAnalytics&>(*engine->GetServices().analytics).Events();
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    // The record as the next start of the game reads it back.
    const GameInfo& AfterRestart() {
        GameData::ResetInstance();
        Data().Load();
        return Data().data;
    }

    int shopsOpened = 0;
};

TEST_F(CharacterSelectionTest, EveryCharacterHasAButtonThatShowsWhetherItIsChosenAndHowToGetIt) {
    struct Case {
        const char* what;
        bool night;
        Color noCharacter, locked;
    };
    const Case cases[] = {
        {"by day", false, WKConstants::DAY_GRAY_COLOR, {0.35f, 0.35f, 0.35f, 1}},
        {"by night", true, {0.8f, 0.8f, 0.8f, 1}, {0.1f, 0.1f, 0.1f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Data().data.nightMode = c.night;
        SelectCharacterState& grid = OpenGrid();
        EXPECT_EQ(grid.challengesCounter->GetText(), "0/" + std::to_string(FreeCount() + PaidCount() - 1));
        ASSERT_EQ(grid.allButtons.size(), size_t(FreeCount() + PaidCount()));
        EXPECT_EQ(grid.allButtons.front()->Object().Name(), "character_0");
        EXPECT_EQ(grid.allButtons[FreeCount()]->Object().Name(), "paid_character_0");
        EXPECT_EQ(CheckedButtons(), (std::vector<std::string>{"character_0"}));
        EXPECT_EQ(Button(0, false).shapeSprite->GetColor(), c.noCharacter);
        for (auto [id, paid] : {std::pair{1, false}, std::pair{0, true}}) {
            CharacterButton& b = Button(id, paid);
            EXPECT_EQ(b.shapeSprite->GetColor(), c.locked);
            EXPECT_EQ(b.info->ActiveInHierarchy(), !paid) << "a hint on a locked free one";
            EXPECT_EQ(b.price->ActiveInHierarchy(), paid) << "a price on a locked paid one";
            EXPECT_EQ(b.shapeSprite->GetPicture(), Shapes::GetInstantce()->GetIconSpriteOfShape(id, paid));
        }
        EXPECT_FALSE(Button(0, false).info->ActiveInHierarchy());
    }
    // Unlocked and bought ones show in their colours; no character isn't counted.
    Data().data.nightMode = false;
    Data().data.unlockedFigures = {0, 1};
    Data().data.unlockedFiguresPaid = {0};
    SelectCharacterState& grid = OpenGrid();
    EXPECT_EQ(grid.challengesCounter->GetText(), "2/" + std::to_string(FreeCount() + PaidCount() - 1));
    for (auto [id, paid] : {std::pair{1, false}, std::pair{0, true}}) {
        CharacterButton& b = Button(id, paid);
        EXPECT_EQ(b.shapeSprite->GetColor(), Color::White());
        EXPECT_FALSE(b.info->ActiveInHierarchy());
        EXPECT_FALSE(b.price->ActiveInHierarchy());
    }
}

// A paid character costs 100 coins once: bought, it is chosen at once and kept; with
// too few coins the coins shop opens instead.
TEST_F(CharacterSelectionTest, ALockedPaidCharacterIsBoughtForAHundredCoinsOrSendsToTheCoinsShop) {
    struct Case {
        const char* what;
        int coins;
        bool boughtBefore;
        bool chosen;
        int coinsAfter;
        int shops;
    };
    const Case cases[] = {
        {"exactly the price", 100, false, true, 0, 0},
        {"twenty-nine coins", 29, false, false, 29, 1},
        {"bought before", 0, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Data().data = GameInfo{};
        Data().data.needShowTutorial = false;
        Data().data.coins = c.coins;
        if (c.boughtBefore) Data().data.unlockedFiguresPaid = {7};
        Data().Save();
        shopsOpened = 0;
        SelectCharacterState& grid = OpenGrid();
        TapCharacter(7, true);
        EXPECT_EQ(shopsOpened, c.shops);
        EXPECT_EQ(grid.coins->GetText(), std::to_string(c.coinsAfter));
        EXPECT_EQ(Checked(7, true), c.chosen);
        EXPECT_FALSE(Checked(7, false)) << "free character 7 is another one";
        EXPECT_EQ(Checked(0, false), !c.chosen);
        EXPECT_EQ(Button(7, true).price->ActiveInHierarchy(), !c.chosen);
        const GameInfo& saved = AfterRestart();
        EXPECT_EQ(saved.coins, c.coinsAfter);
        EXPECT_EQ(saved.unlockedFiguresPaid, c.chosen ? std::vector<int32_t>{7} : std::vector<int32_t>{});
        EXPECT_EQ(saved.currentSpecialFigureId, c.chosen ? 7 : 0);
        EXPECT_EQ(saved.paidCharacter, c.chosen);
    }
}

TEST_F(CharacterSelectionTest, AFreeCharacterIsChosenWhenUnlockedAndOtherwiseTellsHowToUnlockIt) {
    Data().data.unlockedFigures = {0, 5};
    OpenGrid();
    TapCharacter(5, false);
    EXPECT_EQ(CheckedButtons(), (std::vector<std::string>{"character_5"}));
    EXPECT_EQ(Sent("design manual select character 5"), 1);
    TapCharacter(5, false);  // the chosen one again: nothing shows otherwise
    EXPECT_EQ(CheckedButtons(), (std::vector<std::string>{"character_5"}));
    EXPECT_EQ(AfterRestart().currentSpecialFigureId, 5);

    struct Case {
        int id;
        const char* condition;
        const char* progress;  // empty: nothing counted, no plate
    };
    const Case cases[] = {
        {3, "Perform 10 perfect landings in a row.", ""},
        {4, "Buy 3 upgrades.", "0 / 3"},
        {8, "Play 30 times in endless mode.", "0 / 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TapCharacter(c.id, false);
        auto* description = dynamic_cast<CharacterDescriptionState*>(Manager().GetTopState());
        ASSERT_NE(description, nullptr);
        std::string text = description->descriptionText->GetText();
        std::replace(text.begin(), text.end(), '\n', ' ');
        EXPECT_EQ(text, c.condition);
        EXPECT_EQ(description->progress->GetText(), c.progress);
        EXPECT_EQ(description->progressPlate->ActiveInHierarchy(), *c.progress != 0);
        EXPECT_EQ(description->shape->GetPicture(), "shapes/character_" + std::to_string(c.id));
        EXPECT_LE(description->descriptionText->GetBounds().Width(), description->descriptionWidth + 0.5f);
        RunFor(0.3f);
        BackKey();
        RunFor(0.25f);
        EXPECT_EQ(Manager().GetTopState(), &Grid()) << "closed 0.2 s after the back key";
        EXPECT_EQ(Data().GetCurrentCharacterID(), 5) << "nothing chosen";
    }
}

TEST_F(CharacterSelectionTest, TheGridScrollsUnderTheFingerFlicksAndSpringsBackFromItsEdges) {
    SelectCharacterState& grid = OpenGrid();
    EXPECT_EQ(BallsY(), grid.layerTopY) << "a first visit starts at the top";
    // A drag that starts on a character moves the grid with the finger and chooses nothing.
    Vec2 onCharacter = Button(4, false).GetTransform().GetPosition().XY();
    Drag(onCharacter, onCharacter + Vec2{0, 300}, 10, 30);
    EXPECT_NEAR(BallsY(), grid.layerTopY + 300, 0.01f);
    EXPECT_EQ(SelectCharacterState::lastBallsY, BallsY());
    EXPECT_EQ(CheckedButtons(), (std::vector<std::string>{"character_0"}));

    // Past the top edge only 0.3 of the overshoot follows; let go, it springs back.
    Hold({0, 0}, {0, -500}, 10);
    EXPECT_NEAR(BallsY(), grid.layerTopY - 200 * 0.3f, 0.5f) << "dragged 200 past the edge";
    Up({0, -500});
    RunFor(0.3f);
    EXPECT_EQ(BallsY(), grid.layerTopY);

    // A quick flick is capped at 3000 units a second and slows by 2500 a second squared.
    Drag({0, -400}, {0, 400}, 4);
    EXPECT_NEAR(grid.speedY, 3000 - 2500.0f / 60, 1);
    RunFor(1.4f);
    EXPECT_EQ(grid.speedY, 0);
    EXPECT_GT(BallsY(), grid.layerTopY + 1500);
    EXPECT_LE(BallsY(), grid.layerBottomY);

    // The next visit comes back to where the grid was left.
    Drag({0, 0}, {0, 100}, 5, 30);
    float left = BallsY();
    OpenGrid();
    EXPECT_NEAR(BallsY(), left, 0.01f);
}

// The characters button of the menu leads here, and back (the button or the key) leads to
// the menu over a fresh play state.
TEST_F(CharacterSelectionTest, TheMenuLeadsHereAndBackLeadsToTheMenu) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "back button");
        Manager().ChangeState(States::PLAY_STATE);
        Manager().PushState(States::MAIN_MENU_STATE);
        RunFor(0.7f);
        Press("characters");
        RunFor(0.7f);
        EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"SelectCharacterState"}));
        if (key) BackKey();
        else Press("back");
        RunFor(0.7f);
        EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "MainMenuState"}));
    }
}

// The coins button leads to the coins shop, whose back leads here again.
TEST_F(CharacterSelectionTest, TheCoinsButtonOpensTheCoinsShopWhoseBackReturnsHere) {
    SelectCharacterState::openStarsShop = realStarsShop;
    OpenGrid();
    Press("stars_shop");
    RunFor(0.7f);
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"CoinsShopState"}));
    Press("back");
    RunFor(0.7f);
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"SelectCharacterState"}));
}

TEST_F(CharacterSelectionTest, TheCoinsButtonOpensTheCoinsShopOrSaysItIsNotThereYet) {
    OpenGrid();
    Press("stars_shop");
    EXPECT_EQ(shopsOpened, 1);
    SelectCharacterState::openStarsShop = nullptr;
    LogCapture log;
    Press("stars_shop");
    EXPECT_EQ(log.Count("character selection: no coins shop yet"), 1) << log.Joined();
    EXPECT_EQ(Manager().GetTopState(), &Grid());
}

}  // namespace
