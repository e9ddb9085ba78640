/*
 * Scores become rows of one SQLite table, and ranking happens only when they are read back. The
 * constructor settles which database is used, through Open, and the later calls share the handle
 * it leaves in db_. ReportScore adds a row per call without looking at earlier ones, so equal
 * scores stay as separate rows. BestScores does the ordering in SQL, and LogBestScores builds its
 * lines from it when ShowLeaderboard has no opener to post.
 */
#include "engine/services/LocalLeaderboard.h"

#include <sqlite3.h>

#include "engine/app/MainThreadQueue.h"
#include "engine/core/Clock.h"
#include "engine/core/IsoTime.h"
#include "engine/core/Log.h"
#include "engine/platform/BrowserPage.h"
#include "engine/platform/DataDirectoryAccess.h"
#include "engine/prefs/SideFile.h"
#include "engine/prefs/SqliteCalls.h"

namespace stackora {

namespace {

using namespace sqlite;

constexpr const char* MEMORY = ":memory:";
constexpr int BUSY_TIMEOUT_MS = 250;

// The index follows the order BestScores asks for within one board, so SQLite can read the top
// rows without sorting them all. The text must end in a semicolon because Open appends another
// statement to it.
constexpr const char* CREATE_SQL =
    "CREATE TABLE IF NOT EXISTS scores ("
    " leaderboard TEXT NOT NULL,"
    " score INTEGER NOT NULL,"
    " posted_at_ms INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS scores_best ON scores (leaderboard, score DESC, posted_at_ms);";

// Whole milliseconds since the clock's epoch; the finer part is dropped. A time 1,234,567
// microseconds after the epoch is stored as 1234 and reads back as 1,234,000 microseconds.
int64_t ToMillis(std::chrono::system_clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
}

}  // namespace

// Tries the file once, and once more if its content was unreadable and it could be moved away. Any
// result other than Ready after that ends in the in-memory database.
LocalLeaderboard::LocalLeaderboard(std::string path, MainThreadQueue& mainThread)
    : path_(std::move(path)), mainThread_(mainThread) {
    std::string problem;
    OpenResult result = Open(path_, problem);
    if (result == OpenResult::Unreadable) {
        std::error_code renameError;
        std::string movedTo = MoveSqliteFileAside(path_, ".corrupt-", renameError);
        if (!movedTo.empty()) {
            Log::Warning("leaderboard file " + path_ + " is damaged (" + problem + "); moved it to " + movedTo +
                         " and starting a fresh board");
            result = Open(path_, problem);
        } else {
            // The result stays Unreadable here, so the code below falls through to memory with
            // both reasons in the message.
            problem += "; can't move it aside: " + renameError.message();
        }
    }
    // Opening ":memory:" also gives Ready, so the path is checked too. The fallback at the end
    // leaves this false.
    persistent_ = result == OpenResult::Ready && path_ != MEMORY;
    if (result == OpenResult::Ready) return;
    std::string line = "can't use leaderboard file " + path_ + " (" + problem + "); scores are kept for this run only";
    // Open hands back only a message, not a code, so a full disk is recognised by SQLite's
    // standard text for it.
    if (problem == sqlite3_errstr(SQLITE_FULL)) {
        ReportDataFolderFull(path_);
        Log::Debug(line);
    } else {
        Log::Error(line);
    }
    Open(MEMORY, problem);
}

LocalLeaderboard::~LocalLeaderboard() { Close(); }

// Clearing the pointer makes a repeated call harmless; Open relies on this by closing first,
// whatever state the board is in.
void LocalLeaderboard::Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

LocalLeaderboard::OpenResult LocalLeaderboard::Open(const std::string& path, std::string& problem) {
    Close();
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The reason arrives as a std::string, already copied from SQLite's own buffer, so it stays
    // valid after Close.
    auto give_up = [&](OpenResult result, std::string why) {
        problem = std::move(why);
        Close();
        return result;
    };
    // What an SQLite error says about the file.
    auto failed = [&](int code) {
        return give_up(MeansUnreadable(code) ? OpenResult::Unreadable : OpenResult::Unreachable,
                       db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    };
    // SQLite usually hands out a handle even when opening fails, and its message is the more
    // detailed one; with no handle, the code's general text serves.
    if (rc != SQLITE_OK) return give_up(OpenResult::Unreachable, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);

    // quick_check reads every page, so broken pages show up now rather than as lost scores.
    Statement check = Prepare(db_, "PRAGMA quick_check", rc);
    if (!check) return failed(rc);
    // A sound database gives the single row "ok". Any other row describes a problem, and the first
    // one is enough to reject the file.
    while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
        std::string line = ColumnText(check.get(), 0);
        if (line != "ok") return give_up(OpenResult::Unreadable, "integrity check: " + line);
    }
    if (rc != SQLITE_DONE) return failed(rc);
    check.reset();

    Statement version = Prepare(db_, "PRAGMA user_version", rc);
    if (!version || sqlite3_step(version.get()) != SQLITE_ROW) return failed(sqlite3_errcode(db_));
    int layout = sqlite3_column_int(version.get(), 0);
    version.reset();
    // A new file reports layout 0 and passes, to be stamped below. With SCHEMA_VERSION at 1, a
    // file marked 2 is refused before anything is written to it.
    if (layout > SCHEMA_VERSION)
        return give_up(OpenResult::Unreadable, "written by a newer version, layout " + std::to_string(layout));
    const std::string setUp = std::string(CREATE_SQL) + "PRAGMA user_version = " + std::to_string(SCHEMA_VERSION);
    if (!Exec(db_, setUp.c_str())) return failed(sqlite3_errcode(db_));
    // A table of the same name but another layout refuses this query.
    if (!Prepare(db_, "SELECT leaderboard, score, posted_at_ms FROM scores LIMIT 0", rc)) return failed(rc);
    return OpenResult::Ready;
}

// An empty callback is accepted and posts nothing. The queued lambda owns the callback and holds
// no reference to the board.
ILeaderboard::Error LocalLeaderboard::Authenticate(std::function<void(bool success)> done) {
    // The desktop's player is the one at the keyboard: always signed in.
    if (done) mainThread_.Post([done = std::move(done)] { done(true); });
    return std::nullopt;
}

ILeaderboard::Error LocalLeaderboard::ReportScore(const std::string& leaderboardId, int score) {
    int rc = SQLITE_OK;
    Statement insert = Prepare(db_, "INSERT INTO scores (leaderboard, score, posted_at_ms) VALUES (?1, ?2, ?3)", rc);
    if (insert) {
        // SQLITE_STATIC makes SQLite read the caller's string in place, which works because the
        // statement ends before this call returns.
        sqlite3_bind_text64(insert.get(), 1, leaderboardId.data(), leaderboardId.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int(insert.get(), 2, score);
        sqlite3_bind_int64(insert.get(), 3, ToMillis(Clock::Now()));
        if (sqlite3_step(insert.get()) == SQLITE_DONE) {
            if (persistent_) BrowserPage::SavedDataChanged();  // a page writes the file through
            return std::nullopt;
        }
    }
    return "can't keep the score " + std::to_string(score) + " in " + path_ + ": " + sqlite3_errmsg(db_);
}

std::vector<LeaderboardEntry> LocalLeaderboard::BestScores(const std::string& leaderboardId, int count) const {
    std::vector<LeaderboardEntry> best;
    int rc = SQLITE_OK;
    Statement query = Prepare(db_,
                              "SELECT score, posted_at_ms FROM scores WHERE leaderboard = ?1"
                              " ORDER BY score DESC, posted_at_ms ASC, rowid ASC LIMIT ?2",
                              rc);
    if (!query) return best;
    sqlite3_bind_text64(query.get(), 1, leaderboardId.data(), leaderboardId.size(), SQLITE_STATIC, SQLITE_UTF8);
    // SQLite treats a negative LIMIT as no limit, so a count of -1 returns the whole board and 0
    // returns nothing.
    sqlite3_bind_int(query.get(), 2, count);
    while (sqlite3_step(query.get()) == SQLITE_ROW) {
        LeaderboardEntry entry;
        entry.score = sqlite3_column_int(query.get(), 0);
        entry.postedAt = std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::milliseconds(sqlite3_column_int64(query.get(), 1))));
        best.push_back(entry);
    }
    return best;
}

ILeaderboard::Error LocalLeaderboard::ShowLeaderboard() {
    if (viewOpener_) {
        // Passed without std::move, so the opener remains set for the next call.
        mainThread_.Post(viewOpener_);
        return std::nullopt;
    }
    LogBestScores();
    return std::nullopt;
}

void LocalLeaderboard::LogBestScores() const {
    int rc = SQLITE_OK;
    // This statement stays open while BestScores runs its own on the same connection, which SQLite
    // allows.
    Statement boards = Prepare(db_, "SELECT DISTINCT leaderboard FROM scores ORDER BY leaderboard", rc);
    bool any = false;
    while (boards && sqlite3_step(boards.get()) == SQLITE_ROW) {
        any = true;
        std::string id = ColumnText(boards.get(), 0);
        std::string line = "leaderboard " + id + ", best scores:";
        // Places restart at 1 for each board. Only the first ten characters of the ISO time, the
        // year, month and day, go into the line.
        int place = 0;
        for (const LeaderboardEntry& entry : BestScores(id, VIEW_SIZE))
            line += " " + std::to_string(++place) + ". " + std::to_string(entry.score) + " (" +
                    IsoUtcText(entry.postedAt).substr(0, 10) + ")";
        Log::Info(line);
    }
    if (!any) Log::Info("leaderboard: no scores yet");
}

}  // namespace stackora
