#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

using namespace stackora;

namespace {
CommandLine::Result ParseArgs(CommandLine& cl, std::vector<std::string> args, std::string& out, std::string& error) {
    std::vector<char*> argv;
    static std::string program = "stackora";
    argv.push_back(program.data());
    for (auto& a : args) argv.push_back(a.data());
    return cl.Parse(static_cast<int>(argv.size()), argv.data(), out, error);
}
}  // namespace

TEST(CommandLine, AcceptsKnownOptionsAndRefusesTheRest) {
    int frames = 0;
    std::pair<int, int> size;
    CommandLine cl("stackora");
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
    for (const char* bad : {"", "1,,2", "a", "1,2,", "inf"}) EXPECT_FALSE(CommandLine::ParseFloatList(bad)) << bad;
}
