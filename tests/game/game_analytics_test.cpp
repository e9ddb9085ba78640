// What the game tells the analytics service and the leaderboard, from start-up to the
// end of a game: the events of the analytics vocabulary with their values, and every
// finished endless game's score on the local board.

#include <functional>
#include <string>
#include <vector>

#include "engine/services/RecordingAnalytics.h"
#include "engine/services/Services.h"
#include "game/menus/GameAnalytics.h"
#include "game/menus/StatisticsEvents.h"
#include "game/menus/StatisticsManager.h"
#include "game/progression/AchievementsManager.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

// Reads back the events a call sends as plain text lines and compares whole lists, so a missing,
// extra or reordered event fails the test.
class GameAnalyticsTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        // Drops what start-up sent, so a test sees just the events of its own calls.
        analytics().Clear();
    }
    // The cast is unchecked: it relies on the test engine being set up with the recording service.
    RecordingAnalytics& analytics() { return static_cast<RecordingAnalytics&>(*engine->GetServices().analytics); }
    // Takes the events and empties the record, so a second call returns only what was sent since
    // the first. The copy has to be made before the clear.
    std::vector<std::string> Sent() {
        std::vector<std::string> sent = analytics().Events();
        analytics().Clear();
        return sent;
    }
    // The game's record (made afresh by StartGame).
    GameData& Data() { return GameData::GetInstance(); }
};

TEST_F(GameAnalyticsTest, EveryEndlessGamePostsItsScoreAndReportsItsEnd) {
    // Still 1 although SetUp has cleared the record: clearing drops the events, not this count.
    EXPECT_EQ(analytics().InitializeCount(), 1);  // at start-up
    Data().OnEndGame(20);
    Data().OnEndGame(12);  // below the best: on the board all the same
    EXPECT_EQ(Sent(), (std::vector<std::string>{"design end game 20",
                                                "progression complete game_in_endless_mode score 20",
                                                "design end game 12",
                                                "progression complete game_in_endless_mode score 12"}));
    // The second game scored below the best, yet both scores are listed, 20 ahead of 12.
    std::vector<LeaderboardEntry> best = AchievementsManager::GetInstance().GetBestScores();
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[0].score, 20);
    EXPECT_EQ(best[1].score, 12);
}

TEST_F(GameAnalyticsTest, UnlocksAndUpgradesReportWhatChanged) {
    // The flag picks the event: false sends unlock_character, true unlock_character_paid. The
    // number sent is the character's id.
    Data().UnlockNewCharacter(3, false);
    Data().UnlockNewCharacter(3, false);  // already there: nothing new
    Data().UnlockNewCharacter(2, true);
    Data().BuyUpgrade();
    Data().BuyUpgrade();
    // Three unlock calls give two events because the repeat is silent. The upgrade events carry
    // the number owned after the purchase, so 1 and then 2.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"design unlock_character 3", "design unlock_character_paid 2",
                                                "design buy upgrade 1", "design buy upgrade 2"}));
}

TEST_F(GameAnalyticsTest, TheCallsForScreensSendTheirEvents) {
    struct Case {
        std::function<void()> call;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases = {
        {[] { GameAnalytics::EndlessRunStarted(); },
         {"design run endless game", "progression start game_in_endless_mode"}},
        {[] { GameAnalytics::ChallengeStarted(12); },
         {"design run challenge 12", "progression start game_in_challenge_mode 12"}},
        {[] { GameAnalytics::ChallengeCompleted(12); },
         {"design complete challenge 12", "progression complete game_in_challenge_mode 12"}},
        {[] { GameAnalytics::ChallengeFailed(7); },
         {"design fail challenge 7", "progression fail game_in_challenge_mode 7"}},
        {[] { GameAnalytics::CharacterSelected(4); }, {"design manual select character 4"}},
        {[] { StatisticsManager::GetInstance().Report(StatisticsEvents::BOOSTER_ROTATE); },
         {"design booster_rotate"}},
        {[] { StatisticsManager::GetInstance().Report(StatisticsEvents::BUY_UPGRADE, 5); }, {"design buy upgrade 5"}},
    };
    // Sent() empties the record on each pass, so events of one case cannot leak into the next.
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(Sent(), c.sent);
    }
}

}  // namespace
