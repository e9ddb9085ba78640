#pragma once
// The desktop's leaderboard: the player is always signed in, and every score posted is
// kept with its time in an SQLite file of its own ("leaderboard.sqlite" in the data
// folder; the preferences store rewrites its whole file at each save, so the board
// keeps apart from it). A damaged file is moved aside, never deleted, and a fresh
// one started; a file that can't be opened leaves the board in memory for this run.
// The leaderboard view is the game's own screen (SetViewOpener); until one is given,
// ShowLeaderboard writes the best ten to the log.

#include <functional>
#include <string>

#include "engine/services/Leaderboard.h"

struct sqlite3;

namespace stackora {

class MainThreadQueue;

class LocalLeaderboard : public ILeaderboard {
public:
    static constexpr int SCHEMA_VERSION = 1;
    static constexpr int VIEW_SIZE = 10;
    // The path ":memory:" keeps the board for this run only. The queue must outlive
    // the board (the engine owns both).
    LocalLeaderboard(std::string path, MainThreadQueue& mainThread);
    ~LocalLeaderboard() override;
    LocalLeaderboard(const LocalLeaderboard&) = delete;
    LocalLeaderboard& operator=(const LocalLeaderboard&) = delete;

    Error Authenticate(std::function<void(bool success)> done) override;
    Error ReportScore(const std::string& leaderboardId, int score) override;
    Error ShowLeaderboard() override;
    std::vector<LeaderboardEntry> BestScores(const std::string& leaderboardId, int count) const override;
    void SetViewOpener(std::function<void()> open) override { viewOpener_ = std::move(open); }

    // False when the file could not be used and the board lives in memory only.
    bool IsPersistent() const { return persistent_; }
    const std::string& Path() const { return path_; }

private:
    // Unreadable: the content is damaged or of an unknown layout (it is moved aside).
    // Unreachable: the file can't be opened or read now (it is left alone).
    enum class OpenResult { Ready, Unreadable, Unreachable };
    OpenResult Open(const std::string& path, std::string& problem);
    void Close();
    void LogBestScores() const;

    std::string path_;
    MainThreadQueue& mainThread_;
    sqlite3* db_ = nullptr;
    bool persistent_ = false;
    std::function<void()> viewOpener_;
};

}  // namespace stackora
