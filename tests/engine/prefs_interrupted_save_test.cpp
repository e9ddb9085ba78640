#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/prefs/SqlitePreferencesStore.h"
#include "prefs_test_support.h"

using namespace stackora;
using namespace stackora::prefs_test;
namespace fs = std::filesystem;

// A real crash: a child process dies with _exit in the middle of Save's transaction.
TEST(SqlitePreferencesStoreCrash, ProcessDyingMidSaveLeavesThePreviousSave) {
    constexpr int FILLER_ROWS = 4000;
    constexpr int DIE_AFTER_ROWS = 3000;
    constexpr int DIED_IN_SAVE = 42;

    TempDir dir;
    const std::string path = dir.File("preferences.sqlite");
    std::map<std::string, PreferencesStore::Value> saved;
    {
        SqlitePreferencesStore store(path);
        store.SetInt("COINS", 120);
        store.SetInt("BEST_SCORE", 33);
        store.SetString("UNLOCKED_FIGURES", "AQAAAAA=");
        ASSERT_TRUE(store.Save());
        saved = store.Entries();
    }
    const auto savedSize = fs::file_size(path);

    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SqlitePreferencesStore store(path);
        store.SetInt("COINS", 999);
        store.DeleteKey("BEST_SCORE");
        // More than SQLite's page cache holds, so changed pages reach the file itself
        // before the commit and only the journal can undo them.
        for (int i = 0; i < FILLER_ROWS; ++i) store.SetString("FILLER_" + std::to_string(i), std::string(1000, 'f'));
        store.SetRowWrittenHook([](int rows) {
            if (rows == DIE_AFTER_ROWS) _exit(DIED_IN_SAVE);
        });
        store.Save();
        _exit(1);  // the hook never fired
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), DIED_IN_SAVE);
    EXPECT_TRUE(fs::exists(path + "-journal"));  // it died inside a live transaction
    EXPECT_GT(fs::file_size(path), savedSize);   // with half-written pages in the file

    {
        SqlitePreferencesStore store(path);
        EXPECT_TRUE(store.IsPersistent());
        ASSERT_EQ(store.Entries().size(), saved.size());  // keeps a failure short: no filler dump
        EXPECT_EQ(store.Entries(), saved);
        store.SetInt("COINS", 500);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_FALSE(fs::exists(path + "-journal"));
    SqlitePreferencesStore store(path);
    EXPECT_EQ(store.GetInt("COINS"), 500);
    EXPECT_EQ(store.GetInt("BEST_SCORE"), 33);
}
