// --upgrades N, run as a child process: the first N upgrades in the saved record as
// purchases would leave them, and one line with status 2 for a count out of range.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

class UpgradesOption : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("stackora_upgrades_option_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The program headless for two frames; returns its exit status, keeps what it wrote to stderr.
    int Run(const std::string& count) {
        std::string command = "'" STACKORA_BUILD_DIR "/stackora' --headless --frames 2 --data-dir '" +
                              (dir / "data").string() + "' --dump-save '" + (dir / "save.json").string() +
                              "' --upgrades '" + count + "' 2> '" + (dir / "errors.txt").string() + "'";
        int raw = std::system(command.c_str());
        std::ifstream file(dir / "errors.txt");
        std::stringstream text;
        text << file.rdbuf();
        errors = text.str();
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    fs::path dir;
    std::string errors;
};

TEST_F(UpgradesOption, StartsWithThatManyBoughtAndSaved) {
    for (int count : {0, 3, 24}) {
        ASSERT_EQ(Run(std::to_string(count)), 0) << errors;
        nlohmann::json save = nlohmann::json::parse(std::ifstream(dir / "save.json"));
        EXPECT_EQ(save["upgradesPurchased"], count);
    }
}

TEST_F(UpgradesOption, ACountOutOfRangeIsOneLineAndStatus2) {
    for (const char* count : {"25", "-1", "many"}) {
        EXPECT_EQ(Run(count), 2) << count;
        EXPECT_EQ(errors, std::string("stackora: bad value for --upgrades: '") + count + "' (expected N from 0 to 24)\n");
    }
}

}  // namespace
