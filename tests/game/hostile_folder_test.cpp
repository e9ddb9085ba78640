// Data folders a player's machine may hand the game: a file in the folder's place, a
// folder it may not write, a full disk. Each is told in one line, the game plays on,
// and what was saved there is left as it was.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/ChildProgram.h"

using namespace stackora;
using namespace stackora::test;
namespace fs = std::filesystem;

namespace {

constexpr int FRAMES = 20000;  // a few runs of the bot: each ends in a save

class HostileFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = FreshTestFolder("hostile");
        // Another user (AsNobodyWhenRoot) writes the state dump and its output here.
        fs::permissions(dir, fs::perms::all);
    }
    void TearDown() override {
        std::error_code ec;
        if (fs::exists(Data()) && fs::is_directory(Data()))
            for (const auto& entry : fs::recursive_directory_iterator(Data(), ec))
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(Data(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    fs::path Data() const { return dir / "data"; }

    // A record worth keeping: the water bought, a few runs played.
    void SavePlayedRecord(const fs::path& data) {
        ChildProgram setup({"--headless", "--autoplay", "--frames", std::to_string(FRAMES), "--seed", "3", "--upgrades",
                            "1", "--data-dir", data.string()},
                           dir / "setup.txt");
        ASSERT_EQ(setup.Wait(), 0) << setup.Output();
    }

    std::vector<std::string> PlayArgs(const fs::path& data) const {
        return {"--headless", "--autoplay", "--frames",   std::to_string(FRAMES), "--seed",
                "5",          "--data-dir", data.string(), "--dump-state",         (dir / "state.json").string()};
    }

    // The games the session played (it played on), from its state dump.
    long long GamesPlayed() const { return nlohmann::json::parse(ReadTextFile(dir / "state.json"))["gamesPlayed"]; }

    fs::path dir;
};

// Run in the child: rights mean nothing to root, so the game then plays as nobody.
void AsNobodyWhenRoot() {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
}

std::map<std::string, std::string> FolderContents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder))
        contents[entry.path().filename().string()] = ReadTextFile(entry.path());
    return contents;
}

// The lines that name `folder`: there must be exactly one, and it says what is wrong.
void ExpectOneLineAbout(const std::string& output, const fs::path& folder, const std::string& problem) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.find(folder.string()) != std::string::npos) lines.push_back(line);
    ASSERT_EQ(lines.size(), 1u) << output;
    EXPECT_NE(lines[0].find(problem), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("the game plays on"), std::string::npos) << lines[0];
}

TEST_F(HostileFolderTest, AFileWhereTheDataFolderShouldBe) {
    const std::string notes = "a file of the player's own\n";
    std::ofstream(Data()) << notes;
    ChildProgram game(PlayArgs(Data()), dir / "game.txt");
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    ExpectOneLineAbout(game.Output(), Data(), "is a file, not a folder");
    EXPECT_GT(GamesPlayed(), 0);
    EXPECT_EQ(ReadTextFile(Data()), notes);
}

TEST_F(HostileFolderTest, AFolderTheGameMayNotWrite) {
    SavePlayedRecord(Data());
    for (const auto& entry : fs::directory_iterator(Data()))
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(Data(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const auto before = FolderContents(Data());
    ChildProgram game(PlayArgs(Data()), dir / "game.txt", AsNobodyWhenRoot);
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    ExpectOneLineAbout(game.Output(), Data(), "can't be written");
    EXPECT_GT(GamesPlayed(), 0);
    EXPECT_EQ(FolderContents(Data()), before);
}

// Only the preferences file may not be written (its own rights), in a folder that may:
// the file is not damaged, so it is neither moved aside nor replaced.
TEST_F(HostileFolderTest, APreferencesFileTheGameMayNotWrite) {
    SavePlayedRecord(Data());
    const fs::path preferences = Data() / "preferences.sqlite";
    // Another user (AsNobodyWhenRoot) writes the rest of the folder.
    fs::permissions(Data(), fs::perms::all);
    for (const auto& entry : fs::directory_iterator(Data()))
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                          fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    fs::permissions(preferences, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string saved = ReadTextFile(preferences);
    ChildProgram game(PlayArgs(Data()), dir / "game.txt", AsNobodyWhenRoot);
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    ExpectOneLineAbout(game.Output(), preferences, "can't be written");
    EXPECT_GT(GamesPlayed(), 0);
    EXPECT_EQ(ReadTextFile(preferences), saved);
    for (const auto& entry : fs::directory_iterator(Data()))
        EXPECT_EQ(entry.path().filename().string().find("preferences.sqlite."), std::string::npos) << entry.path();
}

TEST_F(HostileFolderTest, AFullDisk) {
    // A small file system of its own, filled up, in a mount namespace of this test's.
    if (std::system("unshare -Urm true 2>/dev/null") != 0) GTEST_SKIP() << "no user and mount namespaces here";
    const fs::path saved = dir / "saved", after = dir / "after";
    SavePlayedRecord(saved);
    fs::create_directories(Data());
    fs::create_directories(after);
    std::string command;
    for (const std::string& arg : PlayArgs(Data())) command += " '" + arg + "'";
    const std::string script = "set -e; mount -t tmpfs -o size=256k tmpfs '" + Data().string() + "'; cp -a '" +
                               saved.string() + "/.' '" + Data().string() + "/'; cat /dev/zero > '" +
                               (Data() / "filler").string() + "' 2>/dev/null || true; status=0; '" + PROGRAM + "'" +
                               command + " > '" + (dir / "game.txt").string() + "' 2>&1 || status=\\$?; rm '" +
                               (Data() / "filler").string() + "'; cp -a '" + Data().string() + "/.' '" +
                               after.string() + "/'; exit \\$status";
    int status = std::system(("unshare -Urm sh -c \"" + script + "\"").c_str());
    const std::string output = ReadTextFile(dir / "game.txt");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << output;
    ExpectOneLineAbout(output, Data(), "is full");
    EXPECT_GT(GamesPlayed(), 0);
    auto kept = FolderContents(after);
    for (const auto& [name, content] : FolderContents(saved)) {
        if (name.find(".sqlite") != std::string::npos) {
            EXPECT_EQ(kept[name], content) << name;
        }
    }
}

}  // namespace
