#pragma once
// A leaderboard service for tests: it records every call, and when `failWith` is set
// refuses each one with that message. Sign-in answers are held until the test calls
// AnswerSignIn.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/Leaderboard.h"

namespace stackora {

class RecordingLeaderboard : public ILeaderboard {
public:
    Error Authenticate(std::function<void(bool success)> done) override {
        ++signInRequests;
        if (failWith) return failWith;
        pendingSignIn = std::move(done);
        return std::nullopt;
    }
    Error ReportScore(const std::string& leaderboardId, int score) override {
        if (failWith) return failWith;
        reported.emplace_back(leaderboardId, score);
        return std::nullopt;
    }
    Error ShowLeaderboard() override {
        if (failWith) return failWith;
        ++viewsShown;
        return std::nullopt;
    }
    std::vector<LeaderboardEntry> BestScores(const std::string&, int) const override { return {}; }

    void AnswerSignIn(bool success) {
        if (auto done = std::exchange(pendingSignIn, nullptr)) done(success);
    }

    Error failWith;
    int signInRequests = 0;
    std::function<void(bool)> pendingSignIn;
    std::vector<std::pair<std::string, int>> reported;
    int viewsShown = 0;
};

}  // namespace stackora
