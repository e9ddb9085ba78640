// --list-characters: the catalogue as JSON, from the real program.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// A status of -1 means that the program could not be started or did not exit normally. Otherwise
// it is the program's own exit code.
struct Output {
    int status;
    std::string text;
};

// Runs the program with `args`; its standard output (and error, with `withErrors`).
Output RunProgram(const std::string& args, bool withErrors = false) {
    // By default the error output is thrown away, so that log lines cannot get into the JSON. With
    // errors on, both streams arrive in one text.
    std::string command = STACKORA_BUILD_DIR "/stackora " + args + (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    Output out{-1, ""};
    if (!pipe) return out;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.text.append(buffer, n);
    // pclose returns a wait status, not the exit code, so the code has to be taken out of it with
    // the macros.
    int status = pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

TEST(ListCharacters, PrintsEveryCharacterWithItsConditionDescriptionAndColours) {
    Output out = RunProgram("--list-characters");
    ASSERT_EQ(out.status, 0);
    nlohmann::json list = nlohmann::json::parse(out.text);
    EXPECT_EQ(list["language"], "en");
    const auto& all = list["characters"];
    // Thirty free characters and at least twelve paid ones. The paid set may grow without breaking
    // this, but the free count is checked exactly below.
    ASSERT_GE(all.size(), 30u + 12u);
    const std::regex colour("#[0-9A-F]{6}");
    int free = 0;
    for (const auto& c : all) {
        SCOPED_TRACE(c.dump());
        int number = c["number"];
        bool paid = c["paid"];
        if (!paid) {
            // The counter is also the expected number: the first free entry must be 0, the next 1,
            // and so on up to 29.
            EXPECT_EQ(number, free++) << "free characters first, in order";
        }
        EXPECT_TRUE(c["picture"].is_string());
        if (!paid && number == 0) {
            EXPECT_TRUE(c["condition"].is_null());
            continue;  // no character: the none icon, no colours
        }
        // regex_match needs the whole string to fit, so lower-case digits or an added alpha pair
        // would fail.
        EXPECT_TRUE(std::regex_match(c["specialColor"].get<std::string>(), colour));
        EXPECT_TRUE(std::regex_match(c["buttonColor"].get<std::string>(), colour));
        if (paid) {
            EXPECT_EQ(c["price"], 100);
            EXPECT_TRUE(c["condition"].is_null());
            EXPECT_EQ(c["description"], "");
        } else {
            EXPECT_TRUE(c["condition"]["class"].get<std::string>().rfind("CharacterChallenge", 0) == 0);
            // The description must contain the goal's digits, such as 84 in "Complete 84
            // challenges."
            EXPECT_NE(c["description"].get<std::string>().find(std::to_string(c["condition"]["goal"].get<int>())),
                      std::string::npos);
        }
    }
    EXPECT_EQ(free, 30);
    // Comparing the whole object also fails on extra keys. Index 20 is character 20 because the
    // free ones come first in order.
    EXPECT_EQ(all[20]["condition"], (nlohmann::json{{"class", "CharacterChallengeCompleteChallenge"}, {"goal", 84}}));
    EXPECT_EQ(all[20]["description"], "Complete 84 challenges.");
    EXPECT_EQ(all[3]["condition"]["class"], "CharacterChallengePerfectLandings");
}

TEST(ListCharacters, TakesALanguageCodeAndRefusesAnUnknownOne) {
    Output german = RunProgram("--list-characters de");
    ASSERT_EQ(german.status, 0);
    nlohmann::json list = nlohmann::json::parse(german.text);
    EXPECT_EQ(list["language"], "de");
    // The text must differ from the English one yet keep the number, so a fall back to English
    // would be noticed.
    EXPECT_NE(list["characters"][20]["description"], "Complete 84 challenges.");
    EXPECT_NE(list["characters"][20]["description"].get<std::string>().find("84"), std::string::npos);

    Output bad = RunProgram("--list-characters xx", true);
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.text.find("--list-characters"), std::string::npos) << bad.text;
    // One newline in the two streams together means that the refusal is a single line with no JSON
    // after it.
    EXPECT_EQ(std::count(bad.text.begin(), bad.text.end(), '\n'), 1) << bad.text;
}

}  // namespace
