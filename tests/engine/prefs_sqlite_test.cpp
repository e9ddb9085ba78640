/*
 * Runs the SQLite preferences store against real files in temporary folders. A store loads its
 * file when constructed, setters change its memory, and Save carries the changes to disk, so the
 * tests open a second store to see what was really written. RawDatabase reaches the same file
 * behind the store's back, to inspect it, to plant odd layouts and rows, or to hold a lock. The
 * failure tests separate a file that is moved aside and replaced, as with damage, from one that is
 * left untouched, as with a lock or read-only access.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <regex>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePreferencesStore.h"
#include "prefs_test_support.h"

using namespace stackora;
using namespace stackora::prefs_test;
namespace fs = std::filesystem;

namespace {

using Entries = std::map<std::string, PreferencesStore::Value>;

// Binary mode keeps the bytes unchanged for exact comparison. A file that can't be opened reads as
// an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the caller opens it.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Changes only the store's memory, so the caller still has to Save. Keys already in the store but
// not in entries stay.
void Fill(PreferencesStore& store, const Entries& entries) {
    for (const auto& [key, value] : entries) {
        if (auto* number = std::get_if<int64_t>(&value)) store.SetInt(key, *number);
        else store.SetString(key, std::get<std::string>(value));
    }
}

// Names in the directory that look like a store moved aside.
std::vector<std::string> MovedAsideFiles(const TempDir& dir) {
    // regex_match needs the whole name to fit, so the live preferences.sqlite and its journal
    // don't count. The optional last group accepts a numbered ending after the two digit groups.
    static const std::regex pattern(R"(preferences\.sqlite\.corrupt-\d{8}-\d{6}(-\d+)?)");
    std::vector<std::string> found;
    for (const auto& name : dir.Names())
        if (std::regex_match(name, pattern)) found.push_back(name);
    return found;
}

}  // namespace

TEST(SqlitePreferencesStore, EveryKindOfValueSurvivesReopening) {
    TempDir dir;
    const std::string path = dir.File("preferences.sqlite");
    // The values aim at conversions that could lose something: both ends of the int64 range,
    // digits that must stay text, and a text with a NUL inside, which needs the explicit length 3
    // or it would be cut to "a". The quoted key would break a statement that pasted keys into its
    // SQL.
    const Entries entries = {
        {"BEST_SCORE", int64_t{42}},
        {"ZERO", int64_t{0}},
        {"NEGATIVE", int64_t{-7}},
        {"LARGEST", std::numeric_limits<int64_t>::max()},
        {"SMALLEST", std::numeric_limits<int64_t>::min()},
        {"EMPTY_TEXT", std::string()},
        {"UNICODE", std::string("x4 完美！ Привет 🎉")},
        {"NUL_INSIDE", std::string("a\0b", 3)},
        {"it's \"quoted\"'); DROP TABLE preferences; --", std::string("O'Brien said \"hi\"")},
        {"", std::string("empty key")},
        {"NEXT_DAILY_REWARD_TIME", std::string("-8585000000000000000")},
    };
    {
        SqlitePreferencesStore store(path);
        ASSERT_TRUE(store.IsPersistent());
        Fill(store, entries);
        ASSERT_TRUE(store.Save());
    }
    SqlitePreferencesStore reopened(path);
    EXPECT_EQ(reopened.Entries(), entries);
    EXPECT_EQ(reopened.GetInt("SMALLEST"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(reopened.GetString("UNICODE"), "x4 完美！ Привет 🎉");

    // A separate connection checks the file itself: the schema version is stamped, and there is
    // one row per entry.
    RawDatabase raw(path);
    EXPECT_EQ(raw.QueryInt("PRAGMA user_version"), SqlitePreferencesStore::SCHEMA_VERSION);
    EXPECT_EQ(raw.QueryInt("SELECT count(*) FROM preferences"), static_cast<int64_t>(entries.size()));
}

TEST(SqlitePreferencesStore, LaterSavesReplaceChangeKindAndDeleteEntries) {
    // Each block opens its own store, so every step starts from what the previous Save left on
    // disk rather than from memory.
    TempDir dir;
    const std::string path = dir.File("preferences.sqlite");
    {
        SqlitePreferencesStore store(path);
        Fill(store, {{"COINS", int64_t{10}}, {"SOUND_ON", int64_t{1}}, {"VISIT_DATES", std::string("a")}});
        ASSERT_TRUE(store.Save());
    }
    {
        SqlitePreferencesStore store(path);
        store.SetInt("COINS", 25);
        store.DeleteKey("SOUND_ON");
        store.SetInt("VISIT_DATES", 3);  // the same key, now an integer
        ASSERT_TRUE(store.Save());
    }
    {
        SqlitePreferencesStore store(path);
        // COINS went from 10 to 25, SOUND_ON is gone, and VISIT_DATES holds the integer 3 with no
        // trace of its former text.
        EXPECT_EQ(store.Entries(), (Entries{{"COINS", int64_t{25}}, {"VISIT_DATES", int64_t{3}}}));
        store.DeleteAll();
        ASSERT_TRUE(store.Save());
    }
    SqlitePreferencesStore emptied(path);
    EXPECT_TRUE(emptied.Entries().empty());
    // A file without entries is still a valid one, so the store goes on saving to it.
    EXPECT_TRUE(emptied.IsPersistent());
}

TEST(SqlitePreferencesStore, DamagedFileIsMovedAsideAndStoreStartsEmpty) {
    struct Damage {
        const char* name;
        // Leaves a damaged file at path and must have closed it again, since the test reads its
        // bytes and opens a store on it next.
        std::function<void(const std::string& path)> make;
    };
    const std::vector<Damage> damages = {
        {"random bytes",
         [](const std::string& path) {
             // The fixed seed gives the same bytes on every run, so a failure can be repeated.
             std::mt19937 rng(7);
             std::string bytes(4096, '\0');
             for (char& c : bytes) c = static_cast<char>(rng());
             WriteBytes(path, bytes);
         }},
        {"truncated database",
         [](const std::string& path) {
             {
                 SqlitePreferencesStore store(path);
                 // 300 values of 200 characters are at least 60,000 bytes, so halving the file
                 // cuts away real content.
                 for (int i = 0; i < 300; ++i) store.SetString("KEY_" + std::to_string(i), std::string(200, 'v'));
                 // ASSERT returns from this lambda only, not from the test that calls it.
                 ASSERT_TRUE(store.Save());
             }
             fs::resize_file(path, fs::file_size(path) / 2);
         }},
        {"layout from a newer version",
         [](const std::string& path) {
             RawDatabase raw(path);
             // The columns carry the names the store uses and the COINS row is well formed, so it
             // is the version number that marks this file as foreign.
             raw.Exec("CREATE TABLE preferences (key TEXT PRIMARY KEY, kind TEXT, int_value INTEGER, text_value TEXT);"
                      "INSERT INTO preferences VALUES ('COINS', 'int', 5, NULL); PRAGMA user_version = 99;");
         }},
        {"table without the expected columns",
         [](const std::string& path) {
             RawDatabase raw(path);
             // The reverse case: the version fits but the columns don't, so checking the version
             // alone would not be enough.
             raw.Exec("CREATE TABLE preferences (name TEXT, data BLOB); PRAGMA user_version = 1;");
         }},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        TempDir dir;
        const std::string path = dir.File("preferences.sqlite");
        damage.make(path);
        const std::string damagedBytes = ReadBytes(path);

        // Made after the damage is done, because the truncation case opens a store of its own
        // whose messages must not count here.
        LogCapture log;
        SqlitePreferencesStore store(path);
        EXPECT_TRUE(store.Entries().empty());
        // Moving the bad file away frees the path, so the store can save there again instead of
        // falling back to memory.
        EXPECT_TRUE(store.IsPersistent());

        auto moved = MovedAsideFiles(dir);
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(ReadBytes(dir.File(moved[0])), damagedBytes);  // kept as it was, byte for byte
        EXPECT_EQ(log.Count("moved it to " + dir.File(moved[0])), 1) << log.Joined();
        EXPECT_EQ(log.Lines().size(), 1u) << log.Joined();

        // The fresh file works like any other.
        store.SetInt("COINS", 3);
        ASSERT_TRUE(store.Save());
        SqlitePreferencesStore reopened(path);
        EXPECT_EQ(reopened.GetInt("COINS"), 3);
        // Still one: reopening the fresh file moves nothing aside.
        EXPECT_EQ(MovedAsideFiles(dir).size(), 1u);
    }
}

TEST(SqlitePreferencesStore, UnreadableRowsAreSkippedAndTheRestLoads) {
    TempDir dir;
    const std::string path = dir.File("preferences.sqlite");
    {
        SqlitePreferencesStore store(path);
        Fill(store, {{"COINS", int64_t{7}}, {"NAME", std::string("ok")}});
        ASSERT_TRUE(store.Save());
    }
    RawDatabase raw(path);
    // Each row lacks the value its kind calls for: an "int" without int_value and a "text" without
    // text_value. The other column is filled, and must not be taken in its place.
    ASSERT_EQ(raw.Exec("INSERT INTO preferences VALUES ('BAD_INT', 'int', NULL, 'seven');"
                       "INSERT INTO preferences VALUES ('BAD_TEXT', 'text', 3, NULL);"),
              "");

    LogCapture log;
    SqlitePreferencesStore store(path);
    EXPECT_EQ(store.Entries(), (Entries{{"COINS", int64_t{7}}, {"NAME", std::string("ok")}}));
    // Both rows are told in one line with their number, not in a line each.
    EXPECT_EQ(log.Count("skipped 2 entries"), 1) << log.Joined();
    // Bad rows alone don't condemn the file, so it stays where it is.
    EXPECT_TRUE(MovedAsideFiles(dir).empty());
}

TEST(SqlitePreferencesStore, FileThatCannotBeCreatedLeavesAWorkingMemoryStore) {
    TempDir dir;
    // A plain file where the path needs a folder makes opening fail whatever rights the user
    // running the test has.
    WriteBytes(dir.File("not-a-folder"), "x");
    const std::string path = dir.File("not-a-folder/preferences.sqlite");

    LogCapture log;
    SqlitePreferencesStore store(path);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(log.Count("can't open preferences file " + path), 1) << log.Joined();

    store.SetInt("COINS", 4);
    EXPECT_EQ(store.GetInt("COINS"), 4);
    // Drops the message from opening, so the count below covers the failed Save alone.
    log.Clear();
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Lines().size(), 1u) << log.Joined();
}

TEST(SqlitePreferencesStore, FailedSaveKeepsThePreviousSave) {
    TempDir dir;
    const std::string path = dir.File("preferences.sqlite");
    SqlitePreferencesStore store(path);
    store.SetInt("COINS", 1);
    ASSERT_TRUE(store.Save());

    {
        // Another writer holds the file for longer than the store waits.
        RawDatabase other(path);
        // IMMEDIATE takes SQLite's write lock at once but still lets others read, so it is the
        // store's write that fails. The lock goes when this connection closes at the end of the
        // block.
        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), "");
        store.SetInt("COINS", 2);
        store.SetString("NEW", "n");
        LogCapture log;
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(log.Count("can't save preferences to " + path), 1) << log.Joined();
        EXPECT_EQ(log.Lines().size(), 1u) << log.Joined();
        EXPECT_EQ(store.GetInt("COINS"), 2);  // memory keeps the unsaved change
    }
    {
        SqlitePreferencesStore onDisk(path);
        // Neither change got through: COINS is still 1 and NEW is absent, so a failed Save leaves
        // no partial result.
        EXPECT_EQ(onDisk.Entries(), (Entries{{"COINS", int64_t{1}}}));
    }
    // The same store tries again with nothing set anew. Both earlier changes arrive, so the failed
    // Save must have kept them pending.
    ASSERT_TRUE(store.Save());
    SqlitePreferencesStore onDisk(path);
    EXPECT_EQ(onDisk.Entries(), (Entries{{"COINS", int64_t{2}}, {"NEW", std::string("n")}}));
}

// A failure that comes again (a full disk, a writer that keeps the file) is told once,
// until a save gets through.
TEST(SqlitePreferencesStore, ASaveFailureThatRepeatsIsToldOnce) {
    TempDir dir;
    const std::string path = dir.File("preferences.sqlite");
    SqlitePreferencesStore store(path);
    ASSERT_TRUE(store.Save());
    LogCapture log;
    auto errors = [&log] {
        int n = 0;
        // Adds 1 for each line at Warning or above, which relies on the levels being ordered by
        // severity.
        for (const auto& line : log.Lines()) n += line.level >= LogLevel::Warning;
        return n;
    };
    // In round 1 two failed saves give one line in total. The successful Save ends that run of
    // failures, so round 2 adds one more and the total is 2, equal to round.
    for (int round = 1; round <= 2; ++round) {
        {
            RawDatabase other(path);
            ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), "");
            store.SetInt("COINS", round);
            EXPECT_FALSE(store.Save());
            EXPECT_FALSE(store.Save());
            EXPECT_EQ(errors(), round) << log.Joined();
        }
        ASSERT_TRUE(store.Save());
    }
}

// A data folder that can't be written: what is saved there still loads, nothing is written.
TEST(SqlitePreferencesStore, AReadOnlyStoreLoadsButNeverWrites) {
    TempDir dir;
    const std::string path = dir.File("preferences.sqlite");
    {
        SqlitePreferencesStore store(path);
        store.SetInt("COINS", 40);
        store.SetString("NAME", "n");
        ASSERT_TRUE(store.Save());
    }
    // Taken once the writing store is closed, to compare with the file after the read-only store
    // has come and gone.
    const std::string bytes = ReadBytes(path);
    LogCapture log;
    {
        SqlitePreferencesStore store(path, SqlitePreferencesStore::Access::ReadOnly);
        EXPECT_EQ(store.Entries(), (Entries{{"COINS", int64_t{40}}, {"NAME", std::string("n")}}));
        // The change is accepted in memory, but Save answers false.
        store.SetInt("COINS", 41);
        EXPECT_FALSE(store.Save());
    }
    EXPECT_EQ(ReadBytes(path), bytes);
    // Nothing saved yet: an empty store, and no file is made.
    SqlitePreferencesStore none(dir.File("none.sqlite"), SqlitePreferencesStore::Access::ReadOnly);
    EXPECT_TRUE(none.Entries().empty());
    EXPECT_FALSE(none.Save());
    EXPECT_FALSE(fs::exists(dir.File("none.sqlite")));
    // Not writing is expected in this mode, so the refused saves must not show up as warnings or
    // errors.
    for (const auto& line : log.Lines()) EXPECT_LT(line.level, LogLevel::Warning) << line.text;
}

TEST(SqlitePreferencesStore, FileLockedWhileOpeningIsLeftAloneNotOverwritten) {
    TempDir dir;
    const std::string path = dir.File("preferences.sqlite");
    {
        SqlitePreferencesStore store(path);
        store.SetInt("COINS", 50);
        ASSERT_TRUE(store.Save());
    }
    {
        RawDatabase other(path);
        // EXCLUSIVE, unlike the IMMEDIATE used above, also keeps readers out of a file with a
        // rollback journal, so the store can't even load.
        ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), "");
        LogCapture log;
        SqlitePreferencesStore store(path);
        // The store doesn't know what the file holds, so it works from memory only. Otherwise the
        // COINS of 0 set below could replace the 50 on disk.
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_TRUE(store.Entries().empty());
        EXPECT_EQ(log.Count("can't read preferences file " + path), 1) << log.Joined();
        store.SetInt("COINS", 0);
        EXPECT_FALSE(store.Save());
    }
    // A lock is not damage: the file keeps its name, and its content loads once the lock is gone.
    EXPECT_TRUE(MovedAsideFiles(dir).empty());
    SqlitePreferencesStore store(path);
    EXPECT_EQ(store.GetInt("COINS"), 50);
}

TEST(SqlitePreferencesStore, FileOfAnotherLayoutThatRefusesWritesIsReplacedAtTheFirstSave) {
    struct Layout {
        const char* name;
        const char* sql;
    };
    // Each table reads like ours, so the store loads, but no save of ours fits into it.
    const std::vector<Layout> layouts = {
        {"extra NOT NULL column",
         "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, int_value INTEGER,"
         " text_value TEXT, changed INTEGER NOT NULL);"
         "INSERT INTO preferences VALUES ('COINS', 'int', 153, NULL, 1);"},
        {"integer keys",
         "CREATE TABLE preferences (key INTEGER PRIMARY KEY, kind TEXT, int_value INTEGER, text_value TEXT);"
         "INSERT INTO preferences VALUES (7, 'int', 153, NULL);"},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        TempDir dir;
        const std::string path = dir.File("preferences.sqlite");
        // The version is set to 1 so that the store accepts the file on opening. The temporary
        // connection closes with this statement and holds no lock afterwards.
        ASSERT_EQ(RawDatabase(path).Exec(std::string(layout.sql) + "PRAGMA user_version = 1;"), "");
        const std::string originalBytes = ReadBytes(path);

        SqlitePreferencesStore store(path);
        ASSERT_TRUE(store.IsPersistent());
        // A copy taken before the change. It is used as it came, so the test doesn't fix how an
        // integer key such as 7 is turned into a name.
        const Entries loaded = store.Entries();
        ASSERT_EQ(loaded.size(), 1u);
        store.SetString("NAME", "n");
        LogCapture log;
        // This one call has to meet the refusal, move the old file aside, write a fresh one and
        // still report success.
        ASSERT_TRUE(store.Save()) << log.Joined();

        auto moved = MovedAsideFiles(dir);
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(ReadBytes(dir.File(moved[0])), originalBytes);
        EXPECT_EQ(log.Count("moved it to " + dir.File(moved[0])), 1) << log.Joined();
        EXPECT_EQ(log.Lines().size(), 1u) << log.Joined();

        // The fresh file holds what was loaded plus the change, and later saves just work.
        Entries expected = loaded;
        // The untouched loaded entry must be in the new file too, so writing only the changed keys
        // would lose it.
        expected["NAME"] = std::string("n");
        EXPECT_EQ(SqlitePreferencesStore(path).Entries(), expected);
        store.SetInt("COINS", 154);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(SqlitePreferencesStore(path).GetInt("COINS"), 154);
        // The second Save went into the replacement file, so no further file was moved aside.
        EXPECT_EQ(MovedAsideFiles(dir).size(), 1u);
    }
}
