#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ProgramEnd.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/prefs/SqlitePreferencesStore.h"
#include "prefs_test_support.h"

using namespace stackora;
using namespace stackora::prefs_test;

namespace {

// Runs `body` with an engine that saves into `dir`, in a child process; returns the
// child's exit status (-1 when it did not exit normally).
int ExitStatusOfChild(const TempDir& dir, const std::function<void(std::unique_ptr<Engine>&)>& body) {
    EngineConfig config;
    config.dataDir = dir.Path();
    config.persistentPreferences = true;
    pid_t child = fork();
    if (child == 0) {
        auto engine = std::make_unique<Engine>(config);
        body(engine);
        _exit(99);  // the body was to end the process
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

// A library ending the program with exit() (as the X11 library does when the display
// goes away): the quit listeners still save.
TEST(ProgramEnd, AnExitFromInsideALibraryStillRunsTheQuitListeners) {
    TempDir dir;
    const int status = ExitStatusOfChild(dir, [](std::unique_ptr<Engine>& engine) {
        Engine& e = *engine;
        e.GetPlatform().AddQuitListener([&e] {
            e.Prefs().SetInt("SAVED_ON_QUIT", 1);
            e.Prefs().Save();
        });
        program_end::NotifyQuitOnExit guard(e.GetPlatform());
        e.RunFrame(1.0f / 60, false);
        std::exit(1);
    });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(SqlitePreferencesStore(dir.File("preferences.sqlite")).GetInt("SAVED_ON_QUIT"), 1);
}

TEST(ProgramEnd, NoListenerRunsAtExitOnceTheGuardIsGone) {
    TempDir dir;
    const int status = ExitStatusOfChild(dir, [](std::unique_ptr<Engine>& engine) {
        engine->GetPlatform().AddQuitListener([] { _exit(42); });
        { program_end::NotifyQuitOnExit guard(engine->GetPlatform()); }
        engine.reset();  // the platform the guard knew is gone
        std::exit(0);
    });
    EXPECT_EQ(status, 0);
}
