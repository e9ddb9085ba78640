// Free characters unlocked by their conditions through the game's reports, saved at
// once and announced one after another.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/ComponentRegistry.h"
#include "game/frame/ScreenContents.h"
#include "game/frame/States.h"
#include "game/progression/Challenges.h"
#include "game/progression/ICharacterUnlockScreen.h"
#include "play_test_support.h"

using namespace stackora;
using namespace stackora::testing;

namespace stackora {

// Stands in for the character-unlocked screen: notes the characters it is given.
class TestCharacterUnlockState : public WKGameState, public ICharacterUnlockScreen {
public:
    static inline std::vector<int>* shown = nullptr;
    void SetNumber(int number) override {
        if (shown) shown->push_back(number);
    }
};
STACKORA_COMPONENT(TestCharacterUnlockState, WKGameState);

}  // namespace stackora

namespace {

using A = CharacterChallengeAction;

class CharacterUnlockTest : public GameTest {
protected:
    // A run under way: the play state is on top, as after a tap on the menu.
    void SetUp() override {
        StartRun();
        Data().data.needShowTutorial = false;
        TestCharacterUnlockState::shown = &shown;
    }
    void TearDown() override {
        TestCharacterUnlockState::shown = nullptr;
        GameTest::TearDown();
    }
    GameData& Data() { return GameData::GetInstance(); }
    std::vector<int32_t> Unlocked() { return Data().data.unlockedFigures; }
    // The unlocked list as the next start of the game reads it back.
    std::vector<int32_t> UnlockedAfterRestart() {
        GameData::ResetInstance();
        Data().Load();
        return Unlocked();
    }
    std::string TopState() { return Manager().GetTopState()->Object().Name(); }

    std::vector<int> shown;
};

TEST_F(CharacterUnlockTest, CharactersMetTogetherAreSavedAtOnceAndAnnouncedInTurn) {
    Data().characterUnlockStatePath = "prefabs/states/test_character_unlock";
    // A score of 100 meets the conditions of characters 2 and 9 (heights 50 and 100).
    Data().ReportCharacterChallengeAction(A::height, 100);
    EXPECT_EQ(Unlocked(), (std::vector<int32_t>{0})) << "nothing is unlocked before the check";

    EXPECT_TRUE(Data().CheckNewCharacterUnlocked());
    EXPECT_EQ(Unlocked(), (std::vector<int32_t>{0, 2, 9}));
    EXPECT_EQ(shown, (std::vector<int>{2}));
    EXPECT_EQ(TopState(), "test_character_unlock");

    // Closing the screen asks again, and the next one comes.
    Manager().PopState();
    EXPECT_TRUE(Data().CheckNewCharacterUnlocked());
    EXPECT_EQ(shown, (std::vector<int>{2, 9}));
    Manager().PopState();
    EXPECT_FALSE(Data().CheckNewCharacterUnlocked());
    EXPECT_EQ(shown, (std::vector<int>{2, 9}));
    EXPECT_EQ(TopState(), "playstate");

    EXPECT_EQ(UnlockedAfterRestart(), (std::vector<int32_t>{0, 2, 9}));
}

TEST_F(CharacterUnlockTest, WithoutItsScreenEachNewCharacterIsALogLineInTurn) {
    Data().characterUnlockStatePath = "prefabs/states/no_such_screen";
    // The first and fifth completed challenges meet the conditions of characters 1 and 5.
    for (int n = 0; n < 5; ++n) Data().CompleteChallenge(n, false, ChallengeType::normal);
    LogCapture log;
    EXPECT_TRUE(Data().CheckNewCharacterUnlocked());
    std::string lines = log.Joined();
    EXPECT_LT(lines.find("new character 1 unlocked"), lines.find("new character 5 unlocked")) << lines;
    EXPECT_EQ(log.Count("can't create state prefabs/states/no_such_screen"), 2) << lines;
    EXPECT_EQ(TopState(), "playstate");
    log.Clear();
    EXPECT_FALSE(Data().CheckNewCharacterUnlocked());
    EXPECT_TRUE(log.Lines().empty()) << log.Joined();
    EXPECT_EQ(Unlocked(), (std::vector<int32_t>{0, 1, 5}));
}

TEST_F(CharacterUnlockTest, ACompletedChallengeCountsOnce) {
    Data().CompleteChallenge(3, false, ChallengeType::normal);
    for (int again = 0; again < 5; ++again) Data().CompleteChallenge(3, false, ChallengeType::normal);
    Data().CompleteChallenge(0, true, ChallengeType::normal);  // a daily one counts for nothing
    Data().CheckNewCharacterUnlocked();
    EXPECT_EQ(Unlocked(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(Data().GetCharacterChallengeProgress(5), "1 / 5");
}

TEST_F(CharacterUnlockTest, TotalsSavedBeforeAStartCountAtTheirNextReport) {
    // Three upgrades bought in an earlier session: condition 4 (three upgrades) waits for the next.
    Data().data.upgradesPurchased = 3;
    Data().data.coins = 1000;
    EXPECT_EQ(Data().GetCharacterChallengeProgress(4), "3 / 3");
    EXPECT_FALSE(Data().CheckNewCharacterUnlocked());
    ASSERT_NE(Data().BuyUpgrade(), nullptr);
    EXPECT_EQ(Data().GetCharacterChallengeProgress(4), "4 / 3");
    EXPECT_TRUE(Data().CheckNewCharacterUnlocked());
    EXPECT_EQ(Unlocked(), (std::vector<int32_t>{0, 4}));
}

TEST_F(CharacterUnlockTest, ANewRoundStartsThePerfectStreakAgain) {
    for (int i = 0; i < 9; ++i) Data().ReportCharacterChallengeAction(A::perfectLand, 0);
    Manager().ChangeState(States::PLAY_STATE);  // a new run reports its start
    Data().ReportCharacterChallengeAction(A::perfectLand, 0);
    Data().CheckNewCharacterUnlocked();
    EXPECT_EQ(Unlocked(), (std::vector<int32_t>{0}));
    for (int i = 0; i < 9; ++i) Data().ReportCharacterChallengeAction(A::perfectLand, 0);
    Data().CheckNewCharacterUnlocked();
    EXPECT_EQ(Unlocked(), (std::vector<int32_t>{0, 3}));
}

// The lose screen records the game and announces what it met, over itself; the menu
// that follows has nothing more to announce.
TEST_F(CharacterUnlockTest, ALostRunAnnouncesWhatItsGameUnlockedOnTheLoseScreenOnce) {
    Data().characterUnlockStatePath = "prefabs/states/test_character_unlock";
    UseOnlyShape(Play(), "shapes/test_slab");
    Frames(30);
    for (int i = 0; i < 3; ++i) {
        ShapeController* shape = Play().spawnedShape.Get();
        Drop(0);
        ASSERT_TRUE(RunUntil([&] { return Play().spawnedShape && Play().spawnedShape.Get() != shape; }));
    }
    // Thirty endless games: this one, the thirtieth, meets character 8's condition.
    Data().data.gamesPlayed = 29;
    LogCapture log;
    Drop(400);  // past the pedestal: it falls out of view
    // Three shapes down: a second chance is offered first, and left to run out.
    ASSERT_TRUE(RunUntil([&] { return TopStateClassName() == "ContinueForAdsState"; }, 300));
    ASSERT_TRUE(RunUntil([&] { return TopStateClassName() == "TestCharacterUnlockState"; }, 900));
    EXPECT_EQ(StateClassNames(), (std::vector<std::string>{"PlayState", "LoseState", "TestCharacterUnlockState"}));
    EXPECT_EQ(Data().GamesPlayed(), 30);
    EXPECT_EQ(shown, (std::vector<int>{8}));
    EXPECT_EQ(log.Count("new character 8 unlocked"), 1) << log.Joined();

    // The unlock screen closes and asks again; then a tap leaves the lose screen.
    Manager().PopState();
    EXPECT_FALSE(Data().CheckNewCharacterUnlocked());
    PlayState* lost = &Play();
    Frames(60);
    Down({0, -300});
    Frame();
    Up({0, -300});
    ASSERT_TRUE(RunUntil([&] { return PlayState::GetInstance() != lost && TopStateClassName() == "MainMenuState"; }, 300));
    Frames(30);
    EXPECT_EQ(shown, (std::vector<int>{8})) << "announced once";
    EXPECT_EQ(log.Count("new character 8 unlocked"), 1) << log.Joined();
    EXPECT_EQ(UnlockedAfterRestart(), (std::vector<int32_t>{0, 8}));
}

// Character 20 asks for as many completed challenges as the catalogue has normal ones.
TEST_F(CharacterUnlockTest, CharacterTwentyWaitsForAsManyChallengesAsTheCatalogueHas) {
    const int normal = static_cast<int>(Challenges().all.size());
    ASSERT_EQ(normal, 84);
    for (int n = 0; n < normal - 1; ++n) Data().CompleteChallenge(n, false, ChallengeType::normal);
    Data().CheckNewCharacterUnlocked();
    EXPECT_FALSE(Data().IsCharacterUnlocked(20, false));
    EXPECT_EQ(Data().GetCharacterChallengeProgress(20), "83 / 84");
    Data().CompleteChallenge(normal - 1, false, ChallengeType::normal);
    Data().CheckNewCharacterUnlocked();
    EXPECT_TRUE(Data().IsCharacterUnlocked(20, false));
}

TEST_F(CharacterUnlockTest, DescriptionsAndProgressOutsideTheListAreComingSoon) {
    for (int n : {0, 30, 31, -1}) {
        EXPECT_EQ(Data().GetCharacterChallengeDesctiption(n), "coming soon") << n;
        EXPECT_EQ(Data().GetCharacterChallengeProgress(n), "coming soon") << n;
    }
    EXPECT_EQ(Data().GetCharacterChallengeDesctiption(20), "Complete 84 challenges.");
    EXPECT_EQ(Data().GetCharacterChallengeProgress(29), "0 / 24");
}

}  // namespace
