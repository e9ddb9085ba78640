#pragma once
// Preferences kept in an SQLite file. Every entry is loaded when the store opens;
// Save rewrites them all in one transaction, so the file holds either the previous
// save or the new one, never a mix. A damaged file is moved aside (never deleted)
// and the store starts empty; a file that cannot be opened leaves the store
// working in memory only. A file that loads but refuses every write (a table of
// another layout) is moved aside at the first save, which then goes to a fresh file.
// A file that may be read but not written is left alone: it is read, said once, and
// the store then works as ReadOnly below.

#include <functional>
#include <string>
#include <system_error>

#include "engine/prefs/PreferencesStore.h"

struct sqlite3;

namespace stackora {

class SqlitePreferencesStore : public PreferencesStore {
public:
    // The version of the table layout written into the file (PRAGMA user_version).
    static constexpr int SCHEMA_VERSION = 1;

    // ReadOnly: the file is only read (a data folder that can't be written); Save then
    // writes nothing and returns false. A ReadWrite store whose file turns out read-only
    // becomes ReadOnly.
    enum class Access { ReadWrite, ReadOnly };
    explicit SqlitePreferencesStore(std::string path, Access access = Access::ReadWrite);
    ~SqlitePreferencesStore() override;
    SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
    SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;

    bool Save() override;
    // The copy is "<path>.damaged-YYYYMMDD-HHMMSS"; a save that cannot make it is refused.
    void KeepCopyBeforeNextSave() override { keepCopyBeforeSave_ = true; }

    const std::string& Path() const { return path_; }
    // False when the file could not be opened or read: entries then live in memory only.
    bool IsPersistent() const { return db_ != nullptr; }

    // Test hook: called inside Save's transaction after each row is written, with
    // the number of rows written so far (crash tests end the process from here).
    void SetRowWrittenHook(std::function<void(int)> hook) { rowWrittenHook_ = std::move(hook); }

private:
    // Unreadable: the content is damaged or of an unknown layout (moved aside).
    // Failed: the file could not be reached (locked, I/O error); it is left alone.
    enum class LoadResult { Loaded, Unreadable, Failed };
    struct LoadOutcome {
        LoadResult result;
        std::string problem;
    };

    bool OpenFile();
    void CloseFile();
    LoadOutcome Load();
    // Renames the file (and its journal) to "<path>.corrupt-YYYYMMDD-HHMMSS";
    // returns the new name, or "" (and the reason in `error`) when it could not be renamed.
    std::string MoveAside(std::error_code& error);
    bool KeepCopy();
    bool WriteAll();
    // After a write the file's layout refused: moves it aside and writes a fresh file.
    bool SaveToFreshFile(const std::string& refusal);

    std::string path_;
    Access access_;
    sqlite3* db_ = nullptr;
    // The last failed save's message, so a failure that repeats (a full disk) is told once.
    std::string lastSaveFailure_;
    bool keepCopyBeforeSave_ = false;
    // Set once this store has replaced its file: a fresh file of our own is never moved aside.
    bool replacedFile_ = false;
    std::function<void(int)> rowWrittenHook_;
};

}  // namespace stackora
