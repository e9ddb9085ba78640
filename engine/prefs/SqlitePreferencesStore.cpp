#include "engine/prefs/SqlitePreferencesStore.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectoryAccess.h"
#include "engine/platform/BrowserPage.h"
#include "engine/prefs/SideFile.h"
#include "engine/prefs/SqliteCalls.h"

namespace stackora {

namespace {

using namespace sqlite;

// A second copy of the game holding the file briefly should not fail a save outright.
constexpr int BUSY_TIMEOUT_MS = 250;

constexpr const char* CREATE_TABLE_SQL =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'text')),"
    " int_value INTEGER,"
    " text_value TEXT"
    ") WITHOUT ROWID";

// Errors of a write that the file's content or layout refuses (a constraint of a
// table that is not ours), as opposed to passing trouble (locks, I/O, a full disk, a
// file we may not write) after which the file is still worth keeping in place.
bool MeansUnwritable(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CONSTRAINT:
        case SQLITE_MISMATCH: return true;
        default: return MeansUnreadable(rc);
    }
}

// A save that reached the file; a web page then writes the data folder through.
bool Saved() {
    BrowserPage::SavedDataChanged();
    return true;
}

}  // namespace

SqlitePreferencesStore::SqlitePreferencesStore(std::string path, Access access)
    : path_(std::move(path)), access_(access) {
    // Nothing saved yet in a folder that can't be written: memory it is, as was told.
    if (access_ == Access::ReadOnly && !std::filesystem::exists(path_)) return;
    if (!OpenFile()) return;
    LoadOutcome outcome = Load();
    if (outcome.result == LoadResult::Unreadable) {
        CloseFile();
        std::error_code renameError;
        std::string movedTo = MoveAside(renameError);
        if (movedTo.empty()) {
            Log::Error("preferences file " + path_ + " is damaged (" + outcome.problem + ") and can't be moved aside (" +
                       renameError.message() + "); keeping preferences in memory only");
            return;
        }
        Log::Warning("preferences file " + path_ + " is damaged (" + outcome.problem + "); moved it to " +
                     movedTo + " and starting with empty preferences");
        if (!OpenFile()) return;
        outcome = Load();
    }
    if (outcome.result != LoadResult::Loaded) {
        // Never write over a file we could not read: its saved data may still be good.
        Log::Error("can't read preferences file " + path_ + " (" + outcome.problem +
                   "); keeping preferences in memory only");
        CloseFile();
        return;
    }
    // A file we may read but not write (its own rights, in a folder we may write) is not
    // damaged: it is kept as it is and played from, as a folder that can't be written.
    if (access_ == Access::ReadWrite && sqlite3_db_readonly(db_, "main") == 1) {
        access_ = Access::ReadOnly;
        Log::Warning("the preferences file " + path_ +
                     " can't be written (it is read-only); the game plays on with the progress saved there, "
                     "but saves nothing new");
    }
}

SqlitePreferencesStore::~SqlitePreferencesStore() { CloseFile(); }

bool SqlitePreferencesStore::OpenFile() {
    const int flags = access_ == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Log::Error("can't open preferences file " + path_ + " (" + error + "); keeping preferences in memory only");
        CloseFile();
        return false;
    }
    sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
    // Rollback journal with a full sync at commit: a save that returned true survives
    // a power cut, and saves are few and small, so the extra syncs cost nothing felt.
    Exec(db_, "PRAGMA synchronous = FULL");
    return true;
}

void SqlitePreferencesStore::CloseFile() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

SqlitePreferencesStore::LoadOutcome SqlitePreferencesStore::Load() {
    auto failure = [this](int rc) {
        return LoadOutcome{MeansUnreadable(rc) ? LoadResult::Unreadable : LoadResult::Failed, sqlite3_errmsg(db_)};
    };
    int rc = SQLITE_OK;

    // quick_check reads every page, so a truncated file or garbled pages show up here
    // rather than as a half-loaded store.
    Statement check = Prepare(db_, "PRAGMA quick_check", rc);
    if (!check) return failure(rc);
    std::string verdict;
    while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
        std::string line = ColumnText(check.get(), 0);
        if (line != "ok" && verdict.empty()) verdict = line;
    }
    if (rc != SQLITE_DONE) return failure(rc);
    if (!verdict.empty()) return {LoadResult::Unreadable, "integrity check: " + verdict};

    Statement version = Prepare(db_, "PRAGMA user_version", rc);
    if (!version) return failure(rc);
    if ((rc = sqlite3_step(version.get())) != SQLITE_ROW) return failure(rc);
    int schemaVersion = sqlite3_column_int(version.get(), 0);
    // Older layouts would be migrated here; there are none yet.
    if (schemaVersion > SCHEMA_VERSION)
        return {LoadResult::Unreadable, "written by a newer version, layout " + std::to_string(schemaVersion)};

    Statement table =
        Prepare(db_, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'preferences'", rc);
    if (!table) return failure(rc);
    rc = sqlite3_step(table.get());
    if (rc == SQLITE_DONE) return {LoadResult::Loaded, ""};  // a new file: nothing saved yet
    if (rc != SQLITE_ROW) return failure(rc);

    Statement rows = Prepare(db_, "SELECT key, kind, int_value, text_value FROM preferences", rc);
    if (!rows) return failure(rc);
    std::map<std::string, Value> loaded;
    int skipped = 0;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = ColumnText(rows.get(), 0);
        std::string kind = ColumnText(rows.get(), 1);
        if (kind == "int" && sqlite3_column_type(rows.get(), 2) == SQLITE_INTEGER)
            loaded[key] = static_cast<int64_t>(sqlite3_column_int64(rows.get(), 2));
        else if (kind == "text" && sqlite3_column_type(rows.get(), 3) == SQLITE_TEXT)
            loaded[key] = ColumnText(rows.get(), 3);
        else
            ++skipped;
    }
    if (rc != SQLITE_DONE) return failure(rc);
    if (skipped > 0)
        Log::Warning("preferences file " + path_ + ": skipped " + std::to_string(skipped) +
                     " entries whose value can't be read");
    entries_ = std::move(loaded);
    return {LoadResult::Loaded, ""};
}

std::string SqlitePreferencesStore::MoveAside(std::error_code& error) {
    return MoveSqliteFileAside(path_, ".corrupt-", error);
}

bool SqlitePreferencesStore::Save() {
    if (access_ == Access::ReadOnly) {
        Log::Debug("preferences not saved: " + path_ + " or its folder can't be written");
        return false;
    }
    if (!db_) {
        Log::Warning("preferences not saved: " + path_ + " is not open, they live in memory only");
        return false;
    }
    if (keepCopyBeforeSave_ && !KeepCopy()) return false;
    if (WriteAll()) {
        lastSaveFailure_.clear();
        return Saved();
    }
    const int rc = sqlite3_extended_errcode(db_);
    std::string error = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    if (MeansUnwritable(rc) && !replacedFile_) return SaveToFreshFile(error);
    std::string line = "can't save preferences to " + path_ + " (" + error + "); the previous save is kept";
    if ((rc & 0xff) == SQLITE_FULL) ReportDataFolderFull(path_);
    if (error == lastSaveFailure_ || (rc & 0xff) == SQLITE_FULL) Log::Debug(line);
    else Log::Error(line);
    lastSaveFailure_ = error;
    return false;
}

bool SqlitePreferencesStore::KeepCopy() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(path_, ec)) {  // nothing saved yet, nothing to keep
        keepCopyBeforeSave_ = false;
        return true;
    }
    const std::string target = UnusedSideName(path_, ".damaged-");
    // Between transactions the file alone is the whole store: a plain copy is complete.
    fs::copy_file(path_, target, ec);
    if (ec) {
        Log::Error("preferences not saved: can't keep a copy of the damaged saved data in " + path_ + " as " +
                   target + " (" + ec.message() + "), so it is not written over");
        return false;
    }
    keepCopyBeforeSave_ = false;
    Log::Warning("kept a copy of the damaged saved data of " + path_ + " at " + target + " before saving over it");
    return true;
}

bool SqlitePreferencesStore::SaveToFreshFile(const std::string& refusal) {
    CloseFile();
    std::error_code renameError;
    const std::string movedTo = MoveAside(renameError);
    if (movedTo.empty()) {
        Log::Error("can't save preferences to " + path_ + " (" + refusal + ") nor move it aside (" +
                   renameError.message() + "); the previous save is kept");
        OpenFile();
        return false;
    }
    replacedFile_ = true;
    Log::Warning("preferences file " + path_ + " can't be written (" + refusal + "); moved it to " + movedTo +
                 " and saving into a fresh file");
    if (!OpenFile()) return false;
    if (WriteAll()) return Saved();
    std::string error = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    Log::Error("can't save preferences to the fresh file " + path_ + " (" + error + ")");
    return false;
}

bool SqlitePreferencesStore::WriteAll() {
    if (!Exec(db_, "BEGIN IMMEDIATE")) return false;
    if (!Exec(db_, CREATE_TABLE_SQL)) return false;
    const std::string setVersion = "PRAGMA user_version = " + std::to_string(SCHEMA_VERSION);
    if (!Exec(db_, setVersion.c_str())) return false;
    // Rewriting every row is what makes keys deleted in memory disappear from the file.
    if (!Exec(db_, "DELETE FROM preferences")) return false;

    int rc = SQLITE_OK;
    Statement insert =
        Prepare(db_, "INSERT INTO preferences (key, kind, int_value, text_value) VALUES (?1, ?2, ?3, ?4)", rc);
    if (!insert) return false;
    int written = 0;
    for (const auto& [key, value] : entries_) {
        sqlite3_reset(insert.get());
        sqlite3_clear_bindings(insert.get());
        sqlite3_bind_text64(insert.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (const auto* number = std::get_if<int64_t>(&value)) {
            sqlite3_bind_text(insert.get(), 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int64(insert.get(), 3, *number);
        } else {
            const auto& text = std::get<std::string>(value);
            sqlite3_bind_text(insert.get(), 2, "text", -1, SQLITE_STATIC);
            sqlite3_bind_text64(insert.get(), 4, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        if (sqlite3_step(insert.get()) != SQLITE_DONE) return false;
        if (rowWrittenHook_) rowWrittenHook_(++written);
    }
    insert.reset();
    return Exec(db_, "COMMIT");
}

}  // namespace stackora
