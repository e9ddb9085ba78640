/*
 * Checks option parsing at two levels: CommandLine alone, with its callbacks, messages and number
 * parsers, and the whole App, which must turn bad numbers away before it starts. The helpers turn
 * strings into the argc and argv form that both take. Those pointers lead into the strings
 * themselves, so the argument vector has to stay alive and unchanged until the parse is done.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/App.h"
#include "engine/app/CommandLine.h"

using namespace stackora;

namespace {
// The program's name, then `args`; valid while `args` lives.
std::vector<char*> Argv(std::vector<std::string>& args) {
    // Static because the returned pointers include this string's buffer, which must outlive the
    // call.
    static std::string program = "stackora";
    std::vector<char*> argv{program.data()};
    for (auto& a : args) argv.push_back(a.data());
    return argv;
}
// Takes args by value: Argv needs writable strings, and this copy lives until Parse has returned.
CommandLine::Result ParseArgs(CommandLine& cl, std::vector<std::string> args, std::string& out, std::string& error) {
    std::vector<char*> argv = Argv(args);
    return cl.Parse(static_cast<int>(argv.size()), argv.data(), out, error);
}
}  // namespace

TEST(CommandLine, AcceptsKnownOptionsAndRefusesTheRest) {
    int frames = 0;
    std::pair<int, int> size;
    CommandLine cl("stackora");
    // A callback returning false makes Parse report a bad value. "x" fails in ParseInteger, while
    // "0" parses and is refused by the check for less than 1.
    cl.Add("frames", {"N"}, "frames", [&](auto& v) {
        auto n = CommandLine::ParseInteger(v[0]);
        if (!n || *n < 1) return false;
        frames = int(*n);
        return true;
    });
    cl.Add("size", {"WxH"}, "size", [&](auto& v) {
        auto s = CommandLine::ParseSize(v[0]);
        if (s) size = *s;
        return s.has_value();
    });
    std::string out, error;
    // A value may follow as its own argument or after an equals sign; both forms are used here.
    EXPECT_EQ(ParseArgs(cl, {"--frames", "12", "--size=300x400"}, out, error), CommandLine::Result::Run);
    EXPECT_EQ(frames, 12);
    EXPECT_EQ(size, std::make_pair(300, 400));

    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    for (const Case& c : std::vector<Case>{{{"--bogus"}, "unknown option '--bogus'"},
                                           {{"stray"}, "unknown option 'stray'"},
                                           {{"--frames"}, "needs a value: N"},
                                           {{"--frames", "x"}, "bad value for --frames: 'x'"},
                                           {{"--frames", "0"}, "bad value for --frames: '0'"},
                                           {{"--size", "300"}, "bad value for --size: '300' (expected WxH)"}}) {
        // Cleared so that each case is judged by its own message alone.
        error.clear();
        EXPECT_EQ(ParseArgs(cl, c.args, out, error), CommandLine::Result::ExitError) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
    EXPECT_EQ(ParseArgs(cl, {"--help"}, out, error), CommandLine::Result::ExitOk);
    EXPECT_NE(out.find("--size WxH"), std::string::npos);
}

TEST(CommandLine, FloatLists) {
    EXPECT_EQ(CommandLine::ParseFloatList("0,-120.5,300"), (std::vector<float>{0, -120.5f, 300}));
    // Empty items are refused wherever they stand, including after a trailing comma, and so is a
    // non-finite number.
    for (const char* bad : {"", "1,,2", "a", "1,2,", "inf"}) EXPECT_FALSE(CommandLine::ParseFloatList(bad)) << bad;
}

TEST(CommandLine, IntegersOutsideTheirRangeAreRefused) {
    // Both bounds are inclusive: the largest int passes, and one more is refused below. The last
    // bad value does not even fit in 64 bits.
    EXPECT_EQ(CommandLine::ParseInteger("2147483647", 1, 2147483647), 2147483647);
    for (const char* bad : {"2147483648", "4294967296", "0", "-1", "99999999999999999999"})
        EXPECT_FALSE(CommandLine::ParseInteger(bad, 1, 2147483647)) << bad;
}

TEST(CommandLine, TheProgramRefusesNumbersThatWouldWrap) {
    // Refused while the options are read: status 2, before any engine is built.
    std::string dataDir = (std::filesystem::temp_directory_path() / "stackora_command_line_test").string();
    // Each number would look harmless if cut to a narrower type: in 32 bits 4294967297 becomes 1
    // and 4294967836 becomes 540, giving a plausible 540x960. The first seed is 2^63, one past the
    // largest signed 64-bit value.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--frames", "2147483648"},
             {"--frames", "4294967296"},
             {"--screenshot-every", "4294967297", dataDir},
             {"--seed", "9223372036854775808"},
             {"--seed", "-1"},
             {"--size", "4294967836x960"}}) {
        std::vector<std::string> args{"--headless", "--data-dir", dataDir};
        // The list must be complete before Argv takes pointers, since growing the vector can move
        // its strings.
        args.insert(args.end(), bad.begin(), bad.end());
        std::vector<char*> argv = Argv(args);
        App app;
        bool started = false;
        EXPECT_EQ(app.Run(static_cast<int>(argv.size()), argv.data(), [&](Engine&) { started = true; }), 2)
            << bad[0] << " " << bad[1];
        EXPECT_FALSE(started);
    }
    // Removing a folder that was never created is not an error.
    std::filesystem::remove_all(dataDir);
}
