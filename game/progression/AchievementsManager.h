#pragma once
// The leaderboard and achievements facade. It signs the player in at start-up, posts
// the score of every finished endless game, and opens the leaderboard view. What it
// does depends on the system: iOS and Android post to their store's board; every
// other system (the desktop) posts to the local board, whose best ten the
// leaderboard screen shows.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/services/Leaderboard.h"
#include "game/progression/Achievements.h"

namespace stackora {

class AchievementsManager {
public:
    static AchievementsManager& GetInstance();

    // Called once by the state manager's start-up; the system is the platform's, or
    // the one given (tests).
    void Init();
    void Init(OperatingSystemFamily system);
    void ReportScore(int score);
    void ShowLeaderboardsUI();
    // The local board's best scores with their dates, best first.
    std::vector<LeaderboardEntry> GetBestScores(int count = 10) const;

    void OnAuthenticate(bool /*success*/) {}
    void ReportAchievement(const std::string& /*name*/) {}
    void ShowAchievementsUI() {}
    // Hands the action to the achievements of this system (none are defined).
    void ReportAchievementAction(AchievementActions action_name, int data);

    std::vector<std::unique_ptr<AchievementBase>> allAchievementsIOS;
    std::vector<std::unique_ptr<AchievementBase>> allAchievementsAndroid;

private:
    OperatingSystemFamily System() const;

    std::optional<OperatingSystemFamily> system_;
    static inline AchievementsManager* g_instance = nullptr;
};

}  // namespace stackora
