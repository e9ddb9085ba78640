/*
 * Checks which preferences store an Engine picks from its config: a SQLite file in dataDir when
 * persistentPreferences is on, a memory store by default.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Engine.h"
#include "engine/prefs/SqlitePreferencesStore.h"
#include "prefs_test_support.h"

using namespace stackora;
using namespace stackora::prefs_test;

TEST(EnginePreferences, PersistentConfigKeepsPreferencesInTheDataDirectory) {
    TempDir dir;
    EngineConfig config;
    config.dataDir = dir.Path();
    config.persistentPreferences = true;
    {
        Engine engine(config);
        ASSERT_NE(dynamic_cast<SqlitePreferencesStore*>(&engine.Prefs()), nullptr);
        engine.Prefs().SetInt("COINS", 77);
        ASSERT_TRUE(engine.Prefs().Save());
    }
    EXPECT_TRUE(std::filesystem::exists(dir.File("preferences.sqlite")));
    // The scope above has destroyed the first engine, so the 77 has to come from the file.
    Engine engine(config);
    EXPECT_EQ(engine.Prefs().GetInt("COINS"), 77);
}

TEST(EnginePreferences, DefaultConfigKeepsPreferencesInMemory) {
    TempDir dir;
    EngineConfig config;
    config.dataDir = dir.Path();
    Engine engine(config);
    EXPECT_NE(dynamic_cast<MemoryPreferencesStore*>(&engine.Prefs()), nullptr);
    engine.Prefs().SetInt("COINS", 1);
    // Save reports success in memory too, so callers needn't know which store they have; the next
    // line shows that no file appeared.
    EXPECT_TRUE(engine.Prefs().Save());
    EXPECT_FALSE(std::filesystem::exists(dir.File("preferences.sqlite")));
}
