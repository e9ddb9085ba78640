#pragma once
// A leaderboard service: signs the local player in, takes scores for a leaderboard
// identifier and shows the platform's leaderboard view. A call the service refuses
// returns its error message; callers log it and play goes on.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace stackora {

struct LeaderboardEntry {
    int score = 0;
    std::chrono::system_clock::time_point postedAt;
};

class ILeaderboard {
public:
    using Error = std::optional<std::string>;
    virtual ~ILeaderboard() = default;

    // `done` hears whether the player is signed in, on a later frame; it is kept until then.
    virtual Error Authenticate(std::function<void(bool success)> done) = 0;
    virtual Error ReportScore(const std::string& leaderboardId, int score) = 0;
    virtual Error ShowLeaderboard() = 0;

    // The best `count` scores of the board, best first (equal scores: the earlier
    // first), with the time each was posted. A platform whose view shows its own lists
    // returns none.
    virtual std::vector<LeaderboardEntry> BestScores(const std::string& leaderboardId, int count) const = 0;
    // Where the platform has no view of its own (the desktop), the game's leaderboard
    // screen tells how to open it; ShowLeaderboard then opens it on a later frame.
    // Platforms with their own view ignore it.
    virtual void SetViewOpener(std::function<void()> /*open*/) {}
};

}  // namespace stackora
