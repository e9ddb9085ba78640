/*
 * Keeps one SQLite row per purchase from Add until Remove, and Unfinished lists the rows still
 * there. The constructor settles where they live: the given file, a fresh file in its place once
 * an unreadable one has been moved away, or memory. All later calls share that one connection,
 * which the destructor closes. The transaction id is not stored but derived from the row number,
 * in SQL and in Add alike, so both must build the same text.
 */
#include "engine/services/StoreLedger.h"

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/prefs/SideFile.h"
#include "engine/prefs/SqliteCalls.h"

namespace stackora {

namespace {

using namespace sqlite;

constexpr const char* MEMORY = ":memory:";
constexpr int BUSY_TIMEOUT_MS = 250;
constexpr const char* CREATE_SQL =
    "PRAGMA synchronous = FULL;"
    "CREATE TABLE IF NOT EXISTS unfinished ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " product TEXT NOT NULL)";
// AUTOINCREMENT never hands out a number again, so a transaction keeps its name for good.
constexpr const char* TRANSACTION_ID = "'desktop-' || id";

}  // namespace

StoreLedger::StoreLedger(std::string path) : path_(std::move(path)) {
    std::string problem;
    int rc = Open(path_, problem);
    if (rc == SQLITE_OK) {
        // An in-memory record opens just as well but is gone after this run, so it doesn't count
        // as persistent.
        persistent_ = path_ != MEMORY;
        return;
    }
    // Other errors leave the file where it is and go straight to the memory record.
    if (MeansUnreadable(rc)) {
        std::error_code renameError;
        std::string movedTo = MoveSqliteFileAside(path_, ".corrupt-", renameError);
        // Open writes the problem only when it fails, so after a successful retry the warning
        // still gives the reason the first attempt failed.
        if (!movedTo.empty() && Open(path_, problem) == SQLITE_OK) {
            Log::Warning("store file " + path_ + " is damaged (" + problem + "); moved it to " + movedTo +
                         " and starting a fresh one");
            persistent_ = true;
            return;
        }
    }
    Log::Error("can't use store file " + path_ + " (" + problem +
               "); purchases not yet delivered are kept for this run only");
    Open(MEMORY, problem);
}

StoreLedger::~StoreLedger() {
    if (db_) sqlite3_close(db_);
}

int StoreLedger::Open(const std::string& path, std::string& problem) {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
        // A table of another layout refuses the query.
        if (!Exec(db_, CREATE_SQL)) rc = sqlite3_errcode(db_);
        else if (Prepare(db_, "SELECT id, product FROM unfinished LIMIT 0", rc)) return SQLITE_OK;
    }
    // The message belongs to the connection, so it is copied before the close. SQLite usually
    // hands out a connection even when opening fails, and that one needs closing too.
    problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    return rc;
}

std::optional<StoreLedger::Purchase> StoreLedger::Add(const std::string& productId) {
    int rc = SQLITE_OK;
    Statement insert = Prepare(db_, "INSERT INTO unfinished (product) VALUES (?1)", rc);
    if (insert) {
        // SQLITE_STATIC makes SQLite read the caller's string in place; it outlives the statement,
        // which is local to this call.
        sqlite3_bind_text64(insert.get(), 1, productId.data(), productId.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (sqlite3_step(insert.get()) == SQLITE_DONE)
            return Purchase{"desktop-" + std::to_string(sqlite3_last_insert_rowid(db_)), productId};
    }
    Log::Error("store: can't write down a purchase of " + productId + " in " + path_ + ": " + sqlite3_errmsg(db_));
    return std::nullopt;
}

void StoreLedger::Remove(const std::string& transactionId) {
    int rc = SQLITE_OK;
    // Row 7 matches "desktop-7". An id that matches no row also ends in SQLITE_DONE, so removing
    // twice is silent.
    Statement remove = Prepare(db_, (std::string("DELETE FROM unfinished WHERE ") + TRANSACTION_ID + " = ?1").c_str(), rc);
    if (remove) {
        sqlite3_bind_text64(remove.get(), 1, transactionId.data(), transactionId.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (sqlite3_step(remove.get()) == SQLITE_DONE) return;
    }
    // It is handed over again at the next start, under the same transaction id, which
    // the listener knows as delivered.
    Log::Error("store: can't strike off delivered purchase " + transactionId + " in " + path_ + ": " +
               sqlite3_errmsg(db_));
}

std::vector<StoreLedger::Purchase> StoreLedger::Unfinished() const {
    std::vector<Purchase> purchases;
    int rc = SQLITE_OK;
    Statement query = Prepare(db_, (std::string("SELECT ") + TRANSACTION_ID + ", product FROM unfinished ORDER BY id").c_str(), rc);
    while (query && sqlite3_step(query.get()) == SQLITE_ROW)
        purchases.push_back({ColumnText(query.get(), 0), ColumnText(query.get(), 1)});
    return purchases;
}

}  // namespace stackora
