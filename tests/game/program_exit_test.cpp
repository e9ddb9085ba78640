/*
 * Runs the whole game inside the test process and checks that its exit status tells whether the
 * requested dumps could be written. RunProgram puts the shared options before those of the case
 * and resets the GameData singleton on both sides of the run, since successive runs share one
 * process.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/GameMain.h"
#include "game/progression/GameData.h"

using namespace stackora;
namespace fs = std::filesystem;

namespace {

// The whole program, headless, in a data folder of its own; returns its exit status.
int RunProgram(const fs::path& dir, std::vector<std::string> args) {
    std::vector<std::string> all{"stackora", "--headless", "--frames", "2", "--data-dir", dir.string()};
    all.insert(all.end(), args.begin(), args.end());
    // The pointers lead into the strings of the full list, so they are taken only after its last
    // insertion, which could move them.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    GameData::ResetInstance();
    int status = RunStackora(static_cast<int>(argv.size()), argv.data());
    GameData::ResetInstance();
    return status;
}

TEST(ProgramExit, ADumpThatCannotBeWrittenFailsTheRun) {
    fs::path dir = fs::temp_directory_path() / ("stackora_program_exit_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The test never creates the two parent folders, so the file has no place to go.
    std::string unwritable = (dir / "missing" / "folder" / "dump.json").string();
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    for (const Case& c : std::vector<Case>{{{"--dump-state", unwritable}, 1},
                                           {{"--dump-save", unwritable}, 1},
                                           {{"--dump-state", (dir / "state.json").string(),
                                             "--dump-save", (dir / "save.json").string()}, 0}}) {
        EXPECT_EQ(RunProgram(dir, c.args), c.status) << c.args[0] << " " << c.args[1];
    }
    // Status 0 alone would not prove that both files were written.
    EXPECT_TRUE(fs::exists(dir / "state.json") && fs::exists(dir / "save.json"));
    fs::remove_all(dir);
}

}  // namespace
