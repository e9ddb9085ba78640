// The leaderboard facade on each family of systems, a service that refuses, and the
// achievement conditions.

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/RecordingLeaderboard.h"
#include "engine/services/Services.h"
#include "game/frame/WKConstants.h"
#include "game/progression/AchievementsManager.h"
#include "game_fixture.h"

using namespace stackora;
using namespace stackora::testing;

namespace {

// The recording service goes in through the callback given to StartGame; the start-up sign-in
// count of 1 shows it is in place before the game first signs in.
class AchievementsManagerTest : public GameTest {
protected:
    void SetUp() override {
        StartGame(1, [this] {
            auto fake = std::make_unique<RecordingLeaderboard>();
            board = fake.get();
            engine->GetServices().leaderboard = std::move(fake);
        });
        // Keeps the start-up count for one assertion and zeroes the live counter, so later counts
        // hold only what a test causes.
        startUpSignIns = std::exchange(board->signInRequests, 0);
    }
    // Not owned: the engine's services hold the object, so the pointer lasts only until that slot
    // gets another service.
    RecordingLeaderboard* board = nullptr;
    int startUpSignIns = 0;
    AchievementsManager& manager = AchievementsManager::GetInstance();
};

TEST_F(AchievementsManagerTest, EachSystemSignsInPostsAndShowsItsOwnWay) {
    EXPECT_EQ(startUpSignIns, 1);  // the desktop signs in at start-up
    struct Case {
        OperatingSystemFamily system;
        const char* name;
        int signIns;
        std::string board;
        int views;
    };
    const std::vector<Case> cases = {
        {OperatingSystemFamily::Android, "Android", 0, WKConstants::LEADERBOARD_ID_ANDROID, 0},
        {OperatingSystemFamily::IOS, "iOS", 1, WKConstants::IOS_LEADERBOARD_ID, 1},
        {OperatingSystemFamily::Linux, "Linux", 1, WKConstants::DESKTOP_LEADERBOARD_ID, 1},
        {OperatingSystemFamily::MacOS, "macOS", 1, WKConstants::DESKTOP_LEADERBOARD_ID, 1},
        {OperatingSystemFamily::Windows, "Windows", 1, WKConstants::DESKTOP_LEADERBOARD_ID, 0},
    };
    // The service is reset by assigning into the same object, since putting a new one in the
    // engine would leave `board` dangling. Without the reset, counts would add up from row to row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *board = RecordingLeaderboard();
        manager.Init(c.system);
        manager.ReportScore(7);
        manager.ReportScore(3);  // below the best: posted all the same
        manager.ShowLeaderboardsUI();
        EXPECT_EQ(board->signInRequests, c.signIns);
        EXPECT_EQ(board->reported, (std::vector<std::pair<std::string, int>>{{c.board, 7}, {c.board, 3}}));
        EXPECT_EQ(board->viewsShown, c.views);
    }
    // The sign-in's answer is heard and changes nothing.
    board->AnswerSignIn(true);
}

TEST_F(AchievementsManagerTest, ARefusingServiceIsLoggedAndTheGameGoesOn) {
    board->failWith = "no network";
    LogCapture log;
    manager.Init(OperatingSystemFamily::IOS);
    manager.ReportScore(5);
    manager.ShowLeaderboardsUI();
    // The search text must match the logged message letter for letter. The next count takes in
    // this entry too, which leaves two matches for the calls after Init.
    EXPECT_EQ(log.Count("exception during initilialization: no network"), 1) << log.Joined();
    EXPECT_EQ(log.Count("no network"), 3);
}

TEST(Achievements, CompleteOnTheirOwnActionAtTheirThreshold) {
    struct Case {
        AchievementActions action;
        int data;
        bool scoreDone, unlockDone;
    };
    // Both achievements hear every action, which separates kind from amount: 99 is far past the
    // unlock threshold of 5 yet leaves it open, because it arrives as a score. Reaching a
    // threshold exactly is enough: 100 completes the first, 5 the second.
    for (const Case& c : {Case{AchievementActions::CHANGE_SCORE, 99, false, false},
                          Case{AchievementActions::CHANGE_SCORE, 100, true, false},
                          Case{AchievementActions::UNLOCK_CHARACTER, 5, false, true},
                          Case{AchievementActions::UNLOCK_CHARACTER, 4, false, false}}) {
        AchievementScore score("score 100", 100);
        AchievementUnlockCharacter unlock("five characters", 5);
        score.ReportAchievementAction(c.action, c.data);
        unlock.ReportAchievementAction(c.action, c.data);
        EXPECT_EQ(score.IsCompleted(), c.scoreDone) << c.data;
        EXPECT_EQ(unlock.IsCompleted(), c.unlockDone) << c.data;
    }
}

}  // namespace
