// The real program buying coins through the desktop store, in child processes: the
// shops' script end to end, a pack's coins surviving a kill right after the store
// delivered it, and the --store switches.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/SqlitePreferencesStore.h"
#include "engine/services/Services.h"
#include "engine/services/StoreLedger.h"
#include "game/progression/DotNetDateTime.h"
#include "game/progression/GameDataKeys.h"
#include "game/progression/PreferenceCodec.h"

using namespace stackora;
namespace fs = std::filesystem;
namespace keys = stackora::game_data_keys;

namespace {

// The macro is a string literal, so the path to the built program is joined at compile time.
const std::string PROGRAM = STACKORA_BUILD_DIR "/stackora";
// The longest wait for the delivery line to appear; a normal run leaves the loop much sooner.
constexpr auto PATIENCE = std::chrono::seconds(30);

// A file that does not exist yet reads as an empty string. The polling loop below depends on this,
// since it may look before the child has created its output.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Gives each test a directory of its own, with a data folder for the program's files. Tests write
// the player's preferences there, run the real program on them, then read back what it left on
// disk and on its error stream.
class StoreProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name and the process id together keep tests running at the same time out of
        // each other's files. Leftovers under the same name are removed before use.
        dir = fs::path(STACKORA_BUILD_DIR) / ("store_program_" + std::string(::testing::UnitTest::GetInstance()
                                                                                 ->current_test_info()
                                                                                 ->name()) +
                                              "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Prefs() const { return dir / "data" / "preferences.sqlite"; }
    // A player past the first launch who came today and has `upgrades` scene upgrades
    // and `coins`: the menu opens with nothing over it.
    void WritePlayer(int coins) {
        SqlitePreferencesStore store(Prefs().string());
        PreferenceEntries entries(store);
        entries.SetBool(keys::PLAYER_PREFS, true);
        entries.SetBool(keys::NEED_SHOW_TUTORIAL, false);
        entries.SetInt(keys::GAMES_PLAYED, 5);
        entries.SetInt(keys::BEST_SCORE, 42);
        entries.SetInt(keys::UPGRADES_PURCHASED, 3);
        entries.SetInt(keys::COINS, coins);
        entries.SetInt(keys::DAILY_REWARDS, 1);
        entries.SetInt(keys::VISIT_DAYS_IN_A_ROW, 1);
        entries.SetDateArray(keys::VISIT_DATES, {DotNetDateTime::Now()});
        // The program reads these values in another process, so they have to be in the file before
        // it starts.
        ASSERT_TRUE(store.Save());
    }
    // Opens the file anew on every call, so it sees what the child process wrote and nothing held
    // in memory here.
    int Saved(const char* key) const { return SqlitePreferencesStore(Prefs().string()).GetInt(key); }
    fs::path Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is complete on
        // disk before the path is handed out.
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    // Runs the program headless in `dir`; returns its exit status.
    int Run(const std::string& arguments) {
        // Changing into the test's directory makes "data" and the files the script writes land
        // there. The paths stand in single quotes, so they may contain spaces but no single quote.
        // The error stream goes to a file that each run overwrites.
        std::string command = "cd '" + dir.string() + "' && '" + PROGRAM + "' --headless --data-dir data " +
                              arguments + " 2> '" + (dir / "errors.txt").string() + "'";
        int raw = std::system(command.c_str());
        errors = ReadText(dir / "errors.txt");
        // std::system returns a wait status, not the exit code, so it has to be unpacked; -1
        // stands for a shell that did not exit normally.
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    fs::path dir;
    std::string errors;
};

// The README's script of the shops: 29 coins, a drop booster (30) leads to the coins
// shop, pack 1 is bought there, back in the boosters shop the booster is bought.
TEST_F(StoreProgramTest, TheShopsScriptBuysAPackAndThenTheBoosterItWasShortOf) {
    WritePlayer(29);
    std::string script = std::string(STACKORA_SOURCE_DIR) + "/tests/scripts/shops.txt";
    ASSERT_EQ(Run("--seed 5 --script '" + script + "'"), 0) << errors;
    // The pack adds 300 to the 29 coins: 329.
    EXPECT_EQ(nlohmann::json::parse(ReadText(dir / "coins_shop_bought.json"))["coins"], 329);
    nlohmann::json after = nlohmann::json::parse(ReadText(dir / "boosters_shop_bought.json"));
    // The booster then costs 30: 329 - 30 = 299. The saved value checked below must agree with the
    // one the running program reported.
    EXPECT_EQ(after["coins"], 299);
    EXPECT_EQ(after["states"], nlohmann::json::array({"BoostersShopState"}));
    EXPECT_EQ(Saved(keys::COINS), 299);
    EXPECT_EQ(Saved(keys::BOOSTER_DROP), 4);
    // file_size throws for a missing picture, and the lower bound catches one that is all but
    // empty.
    for (const char* picture : {"coins_shop_before_store.png", "coins_shop.png", "purchase_sheet.png",
                                "boosters_shop.png", "boosters_shop_bought.png"})
        EXPECT_GT(fs::file_size(dir / picture), 1000u) << picture;
}

// The coins of a pack are in the preferences file the moment the store delivers it: a
// program killed right then (no quit, no save of its own) keeps them.
TEST_F(StoreProgramTest, APacksCoinsSurviveAKillRightAfterTheStoreDeliveredIt) {
    WritePlayer(10);
    fs::path script = Write("buy.txt",
                            "wait 70\npress stars_shop\nwait 40\nexpect-state CoinsShopState\n"
                            "press pack3\nwait 5\ntap 270 838\n");
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        int fd = open((dir / "run.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, STDERR_FILENO);
        std::string data = (dir / "data").string(), scriptPath = script.string();
        std::vector<std::string> args = {PROGRAM, "--headless", "--frames", "1000000000", "--data-dir", data,
                                         "--script", scriptPath};
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(PROGRAM.c_str(), argv.data());
        _exit(127);
    }
    const std::string delivered = "purchase delivered: com.larkwind.starspack3";
    bool seen = false;
    for (auto until = std::chrono::steady_clock::now() + PATIENCE; !seen && std::chrono::steady_clock::now() < until;) {
        seen = ReadText(dir / "run.txt").find(delivered) != std::string::npos;
        if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(seen) << ReadText(dir / "run.txt");
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it was still playing";
    EXPECT_EQ(Saved(keys::COINS), 10 + 1800);

    // Killed before or after the store struck the purchase off, the next start grants
    // nothing more and leaves nothing pending.
    ASSERT_EQ(Run("--frames 150"), 0) << errors;
    EXPECT_EQ(Saved(keys::COINS), 10 + 1800) << errors;
    EXPECT_TRUE(StoreLedger((dir / "data" / Services::STORE_FILE).string()).Unfinished().empty());
}

// The state a kill leaves between the grant's save and the store's strike-off: the coins
// and the transaction are saved, the store still lists it. Handed over again, it is
// acknowledged without a second grant; a purchase never delivered is granted.
TEST_F(StoreProgramTest, APurchaseGrantedJustBeforeAKillIsNotGrantedAgainAtTheNextStart) {
    WritePlayer(10 + 1800);
    {
        StoreLedger ledger((dir / "data" / Services::STORE_FILE).string());
        auto granted = ledger.Add("com.larkwind.starspack3");
        auto notYet = ledger.Add("com.larkwind.starspack1");
        ASSERT_TRUE(granted && notYet);
        SqlitePreferencesStore store(Prefs().string());
        PreferenceEntries(store).SetTextArray(keys::DELIVERED_PURCHASES, {granted->transactionId});
        ASSERT_TRUE(store.Save());
    }
    ASSERT_EQ(Run("--frames 150"), 0) << errors;
    EXPECT_NE(errors.find("was delivered before; acknowledged without granting it again"), std::string::npos) << errors;
    EXPECT_EQ(Saved(keys::COINS), 10 + 1800 + 300) << errors;
    EXPECT_TRUE(StoreLedger((dir / "data" / Services::STORE_FILE).string()).Unfinished().empty());
}

TEST_F(StoreProgramTest, WithoutAStoreThePacksCantBeBoughtAndWithFailingPaymentsNothingIsGiven) {
    WritePlayer(10);
    fs::path script = Write("buy.txt",
                            "wait 70\npress stars_shop\nwait 40\nexpect-state CoinsShopState\n"
                            "press pack1\nwait 5\ntap 270 838\nwait 60\nexpect-state CoinsShopState\nquit\n");
    struct Case {
        const char* option;
        std::vector<std::string> lines;
    };
    // Both cases use the same data folder. The second starts from 10 coins again only because the
    // first must leave them untouched.
    for (const Case& c : {Case{"none",
                               {"store: there is no store on this device (--store none)",
                                "purchases: the store did not start (PurchasingUnavailable); the packs can't be "
                                "bought in this run"}},
                          Case{"fail",
                               {"store: the payment for com.larkwind.starspack1 was declined (--store fail)",
                                "purchase failed: PaymentDeclined"}}}) {
        SCOPED_TRACE(c.option);
        // A purchase that can't go through is no error of the program: it stays in the coins shop,
        // finishes the script and exits with 0.
        ASSERT_EQ(Run(std::string("--store ") + c.option + " --script '" + script.string() + "'"), 0) << errors;
        for (const std::string& line : c.lines) EXPECT_NE(errors.find(line), std::string::npos) << line << "\n" << errors;
        EXPECT_EQ(errors.find("purchase delivered"), std::string::npos) << errors;
        EXPECT_EQ(Saved(keys::COINS), 10);
        // The ledger is the store's own record in the data folder; no purchase may be waiting
        // there to be delivered in a later run.
        StoreLedger ledger((dir / "data" / Services::STORE_FILE).string());
        EXPECT_TRUE(ledger.Unfinished().empty()) << "nothing was paid";
    }
    EXPECT_EQ(Run("--frames 2 --store maybe"), 2);
    // The whole error text is compared, so a rejected option must print this line and nothing
    // else.
    EXPECT_EQ(errors, "stackora: bad value for --store: 'maybe' (expected none or fail)\n");
}

}  // namespace
