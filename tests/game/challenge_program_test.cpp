// The program's challenge options, run as a child process: the catalogue listing, a
// challenge run started from the command line and its state dump, and bad values.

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

// Drives the built stackora program through the shell and judges it by its exit status, its two
// output streams and the state file it is told to dump. Run leaves the text of the latest call in
// out and errors, so a test must check them before calling it again. The folder is made anew for
// each test but kept between Run calls inside one, so later runs find the data folder and dump
// file of earlier ones.
class ChallengeProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders.
        // Tests within one process share the name, so leftovers are removed before the folder is
        // created.
        dir = fs::path(STACKORA_BUILD_DIR) / ("challenge_program_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program headless on a fresh data folder; returns the exit status.
    int Run(const std::string& arguments) {
        // The paths are quoted here, but arguments goes to the shell as it is, so that it splits
        // into separate options; a caller passing a path has to quote it itself.
        std::string command = "'" STACKORA_BUILD_DIR "/stackora' --headless --data-dir '" + (dir / "data").string() +
                              "' " + arguments + " > '" + (dir / "out.txt").string() + "' 2> '" +
                              (dir / "errors.txt").string() + "'";
        int raw = std::system(command.c_str());
        out = Read(dir / "out.txt");
        errors = Read(dir / "errors.txt");
        // A child that did not exit normally, such as one ended by a signal, gives -1, which
        // matches no status expected here.
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    // A file that can't be opened reads as an empty string, which the JSON parser then rejects by
    // throwing, so a dump that was never written fails the test.
    static std::string Read(const fs::path& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    fs::path dir;
    std::string out, errors;
};

TEST_F(ChallengeProgramTest, ListsTheCatalogueInALanguage) {
    ASSERT_EQ(Run("--list-challenges"), 0) << errors;
    // ordered_json keeps the keys in the order printed; the plain json type would sort them, and
    // both the list order and the exact dump below would no longer match.
    nlohmann::ordered_json english = nlohmann::ordered_json::parse(out);
    std::vector<std::pair<std::string, size_t>> lists;
    for (const auto& [name, entries] : english.items()) lists.push_back({name, entries.size()});
    EXPECT_EQ(lists, (std::vector<std::pair<std::string, size_t>>{
                         {"daylyChallenes1", 44}, {"daylyChallenes2", 41}, {"daylyChallenes3", 41}, {"all", 84},
                         {"special", 72}}));
    EXPECT_EQ(english["all"][1].dump(),
              R"({"number":1,"class":"ChallengeReachGoalRock","goalHeight":600.0,"score":24,"unstable":true,)"
              R"("description":"Reach the height of 24.\n- Jiggling shapes.","rockValue":7.0})");

    ASSERT_EQ(Run("--list-challenges fr"), 0) << errors;
    EXPECT_EQ(nlohmann::json::parse(out)["all"][1]["description"], "Atteint la hauteur de 24.\n- Formes tremblantes.");
}

TEST_F(ChallengeProgramTest, BadValuesStopWithOneLine) {
    // The list "all" has 84 entries numbered from 0, so 84 is the first number past its end. In
    // the last case both values are in range and only their combination is refused.
    for (const char* arguments : {"--list-challenges xx", "--challenge 84", "--challenge -1", "--challenge two",
                                  "--daily 3", "--challenge 3 --daily 0"}) {
        EXPECT_EQ(Run(arguments), 2) << arguments;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << arguments << ": " << errors;
        EXPECT_TRUE(out.empty()) << arguments;
    }
}

TEST_F(ChallengeProgramTest, StartsAChallengeRunAndDumpsIt) {
    // Six slabs' worth of shapes dropped straight: too few for at least ten.
    fs::path dump = dir / "run.json";
    const std::string run26 = "--seed 5 --challenge 26 --drops 0,0,0,0,0,0,0,0,0,0 --dump-state '" + dump.string() + "'";
    ASSERT_EQ(Run(run26 + " --frames 450"), 0) << errors;
    nlohmann::json run = nlohmann::json::parse(Read(dump));
    // The whole object is compared, so an added or missing key fails too. The progress text is
    // built from the shapesCount of the same dump: a count of 6 would require "6/10".
    EXPECT_EQ(run["challenge"], (nlohmann::json{{"list", "all"},
                                                {"number", 26},
                                                {"class", "ChallengeUseAtLeastShapes"},
                                                {"completed", false},
                                                {"failed", true},
                                                {"progress", std::to_string(run["shapesCount"].get<int>()) + "/10"}}));
    // 3 s after the failure the list is back, offering the same challenge again.
    ASSERT_EQ(Run(run26 + " --frames 640"), 0) << errors;
    // States are listed from the bottom of the stack up, so the description lies on top of the
    // list.
    EXPECT_EQ(nlohmann::json::parse(Read(dump))["states"],
              (nlohmann::json{"SelectChallengeState", "ChallengeDescriptionState"}));
    EXPECT_NE(errors.find("challenge 26 not completed; back to the challenge list"), std::string::npos) << errors;

    // Through the list and the description: the run starts once the shade is in.
    ASSERT_EQ(Run("--daily 1 --frames 20 --dump-state '" + dump.string() + "'"), 0) << errors;
    run = nlohmann::json::parse(Read(dump));
    EXPECT_EQ(run["states"], (nlohmann::json{"PlayState", "ShadeOutState"}));
    // Daily numbers count from 0, so --daily 1 draws on the second daily table.
    EXPECT_EQ(run["challenge"]["list"], "daylyChallenes2");
    EXPECT_EQ(run["challenge"]["number"], 1);

    ASSERT_EQ(Run("--frames 3 --dump-state '" + dump.string() + "'"), 0) << errors;
    // The previous run left a dump with a "challenge" key at this path, so a file that was not
    // rewritten would fail here.
    EXPECT_FALSE(nlohmann::json::parse(Read(dump)).contains("challenge")) << "an endless run has none";
}

}  // namespace
