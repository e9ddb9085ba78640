#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/app/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ProgramEnd.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/prefs/SqlitePreferencesStore.h"
#include "prefs_test_support.h"

using namespace stackora;
using namespace stackora::prefs_test;

// A library ending the program with exit() (as the X11 library does when the display
// goes away) in a real child process: the quit listeners still save.
TEST(ProgramEnd, AnExitFromInsideALibraryStillRunsTheQuitListeners) {
    TempDir dir;
    EngineConfig config;
    config.dataDir = dir.Path();
    config.persistentPreferences = true;

    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Engine engine(config);
        engine.GetPlatform().AddQuitListener([&engine] {
            engine.Prefs().SetInt("SAVED_ON_QUIT", 1);
            engine.Prefs().Save();
        });
        program_end::NotifyQuitOnExit guard(engine.GetPlatform());
        engine.RunFrame(1.0f / 60, false);
        std::exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(SqlitePreferencesStore(dir.File("preferences.sqlite")).GetInt("SAVED_ON_QUIT"), 1);
}

TEST(ProgramEnd, NoListenerRunsAtExitOnceTheGuardIsGone) {
    TempDir dir;
    EngineConfig config;
    config.dataDir = dir.Path();
    config.persistentPreferences = true;

    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto engine = std::make_unique<Engine>(config);
        engine->GetPlatform().AddQuitListener([] { _exit(42); });
        { program_end::NotifyQuitOnExit guard(engine->GetPlatform()); }
        engine.reset();
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
