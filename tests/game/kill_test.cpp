// Unattended play killed with SIGKILL at random moments, some of them the instant a save
// begins (when SQLite's journal appears): every time, the next start loads the store
// cleanly and nothing saved has gone backwards.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <poll.h>

#include <random>

#include <nlohmann/json.hpp>

#include "support/ChildProgram.h"

using namespace stackora;
using namespace stackora::test;
namespace fs = std::filesystem;

namespace {

constexpr const char* JOURNAL = "preferences.sqlite-journal";

// What must never go backwards, from the record as a start-up loads it.
struct Progress {
    long long bestScore = 0, coins = 0, gamesPlayed = 0, upgrades = 0, challenges = 0, characters = 0;
    static Progress From(const nlohmann::json& j) {
        return {j["bestScore"], j["coins"], j["gamesPlayed"], j["upgradesPurchased"],
                static_cast<long long>(j["challengesCompleted"].size()),
                static_cast<long long>(j["unlockedFigures"].size())};
    }
};

class KillTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = FreshTestFolder("kill");
        fs::create_directories(Data());
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path Data() const { return dir / "data"; }

    // Starts the game once as a player would and reads what it loaded.
    Progress LoadCleanly(const std::string& after) {
        const fs::path dump = dir / "save.json";
        ChildProgram check({"--headless", "--frames", "1", "--data-dir", Data().string(), "--dump-save", dump.string()},
                           dir / "check.txt");
        EXPECT_EQ(check.Wait(), 0) << after << "\n" << check.Output();
        const std::string said = check.Output();
        for (const char* trouble : {"damaged", "can't", "moved it"})
            EXPECT_EQ(said.find(trouble), std::string::npos) << after << ": " << said;
        return Progress::From(nlohmann::json::parse(ReadTextFile(dump)));
    }

    fs::path dir;
};

// Waits until the `count`th save of the running game has begun; false if the game ended
// first or took too long.
bool WaitForSaveStart(int inotifyFd, ChildProgram& game, int count) {
    char buffer[4096];
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         std::chrono::steady_clock::now() < until;) {
        pollfd ready{inotifyFd, POLLIN, 0};
        if (poll(&ready, 1, 20) <= 0) {
            if (!game.Running()) return false;
            continue;
        }
        ssize_t length = read(inotifyFd, buffer, sizeof buffer);
        for (ssize_t at = 0; at < length;) {
            auto* event = reinterpret_cast<inotify_event*>(buffer + at);
            if (event->len > 0 && std::string(event->name) == JOURNAL && --count == 0) return true;
            at += sizeof(inotify_event) + event->len;
        }
    }
    return false;
}

TEST_F(KillTest, TheStoreAlwaysLoadsAndNoSavedValueGoesBackwards) {
    constexpr int KILLS = 8;
    // The water bought beforehand: the bot then never spends, so coins may only grow.
    {
        ChildProgram setup({"--headless", "--frames", "2", "--upgrades", "1", "--data-dir", Data().string()},
                           dir / "setup.txt");
        ASSERT_EQ(setup.Wait(), 0) << setup.Output();
    }
    Progress before = LoadCleanly("the first start");
    ASSERT_EQ(before.upgrades, 1);

    std::mt19937 random(std::random_device{}());
    int killedMidSave = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        int inotifyFd = inotify_init1(IN_NONBLOCK);
        ASSERT_GE(inotifyFd, 0);
        inotify_add_watch(inotifyFd, Data().c_str(), IN_CREATE);
        ChildProgram game({"--headless", "--autoplay", "--frames", "1000000000", "--seed", std::to_string(kill),
                           "--data-dir", Data().string()},
                          dir / "game.txt");
        std::string when;
        if (kill % 2 == 0) {
            int ms = std::uniform_int_distribution(50, 1500)(random);
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            when = "after " + std::to_string(ms) + " ms";
        } else {
            int save = std::uniform_int_distribution(1, 4)(random);
            ASSERT_TRUE(WaitForSaveStart(inotifyFd, game, save)) << game.Output();
            int us = std::uniform_int_distribution(0, 3000)(random);
            std::this_thread::sleep_for(std::chrono::microseconds(us));
            when = "save " + std::to_string(save) + " + " + std::to_string(us) + " us";
        }
        game.Signal(SIGKILL);
        ASSERT_EQ(game.Wait(), -SIGKILL) << when << "\n" << game.Output();
        close(inotifyFd);
        if (fs::exists(Data() / JOURNAL)) ++killedMidSave;

        Progress after = LoadCleanly("killed " + when);
        EXPECT_GE(after.bestScore, before.bestScore) << when;
        EXPECT_GE(after.coins, before.coins) << when;
        EXPECT_GE(after.gamesPlayed, before.gamesPlayed) << when;
        EXPECT_GE(after.upgrades, before.upgrades) << when;
        EXPECT_GE(after.challenges, before.challenges) << when;
        EXPECT_GE(after.characters, before.characters) << when;
        before = after;
    }
    // Unattended play does save: the session came to saves, and it moved on.
    EXPECT_GT(before.gamesPlayed, 0);
    std::printf("killed %d times, %d of them inside a save; %lld games saved\n", KILLS, killedMidSave,
                before.gamesPlayed);
}

}  // namespace
