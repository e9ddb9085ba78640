/*
 * Feeds script text to ParseScript and paths to LoadScript, then checks either the commands or the
 * error that comes back; no game is started and no command is carried out. Good lines are compared
 * as whole ScriptCommand values, bad ones by line number and a part of the message. Both tables
 * parse one case at a time and name its line in every failure. The last two tests cover line
 * numbering and files that can't be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frame/Script.h"

using namespace stackora;

namespace {

// Fields a case doesn't set keep their defaults, so a parser that fills a field the verb has no
// use for can fail the comparison. The line is 1 because each good case is a script of one line.
ScriptCommand Command(ScriptVerb verb) {
    ScriptCommand c;
    c.verb = verb;
    c.line = 1;
    return c;
}

TEST(ScriptParser, GoodLines) {
    struct Case {
        std::string line;
        ScriptCommand expected;
    };
    // The fill lambdas take the command by reference; by value they would change a copy and the
    // expected command would stay bare.
    auto with = [](ScriptVerb verb, auto&& fill) {
        ScriptCommand c = Command(verb);
        fill(c);
        return c;
    };
    // Key names match in either case and the argument keeps the spelling typed: "key return" gives
    // Key::Return with "return", and "key Q" gives the code of 'q'.
    std::vector<Case> cases = {
        {"wait 5", with(ScriptVerb::Wait, [](auto& c) { c.frames = 5; })},
        {"wait 0", Command(ScriptVerb::Wait)},
        {"  tap 10 20   # the upper left", with(ScriptVerb::Tap, [](auto& c) { c.from = {10, 20}; })},
        {"drag 1 2 300 4 5", with(ScriptVerb::Drag, [](auto& c) {
             // All five numbers differ, so a mix-up of coordinates or of the frame count shows.
             c.from = {1, 2};
             c.to = {300, 4};
             c.frames = 5;
         })},
        {"press play_button", with(ScriptVerb::Press, [](auto& c) { c.argument = "play_button"; })},
        {"key Escape", with(ScriptVerb::Key, [](auto& c) { c.key = Key::Escape; c.argument = "Escape"; })},
        {"key F11", with(ScriptVerb::Key, [](auto& c) { c.key = Key::F11; c.argument = "F11"; })},
        {"key return", with(ScriptVerb::Key, [](auto& c) { c.key = Key::Return; c.argument = "return"; })},
        {"key Space", with(ScriptVerb::Key, [](auto& c) { c.key = Key::Space; c.argument = "Space"; })},
        {"key Q", with(ScriptVerb::Key, [](auto& c) { c.key = static_cast<Key>('q'); c.argument = "Q"; })},
        {"key a", with(ScriptVerb::Key, [](auto& c) { c.key = Key::A; c.argument = "a"; })},
        {"key Tab", with(ScriptVerb::Key, [](auto& c) { c.key = Key::Tab; c.argument = "Tab"; })},
        {"key left", with(ScriptVerb::Key, [](auto& c) { c.key = Key::Left; c.argument = "left"; })},
        {"screenshot shots/menu.png", with(ScriptVerb::Screenshot, [](auto& c) { c.argument = "shots/menu.png"; })},
        {"dump state.json", with(ScriptVerb::Dump, [](auto& c) { c.argument = "state.json"; })},
        {"expect-state PlayState", with(ScriptVerb::ExpectState, [](auto& c) { c.argument = "PlayState"; })},
        {"push prefabs/states/quitstate", with(ScriptVerb::Push, [](auto& c) { c.argument = "prefabs/states/quitstate"; })},
        {"quit\r", Command(ScriptVerb::Quit)},
        {"\twait\t7", with(ScriptVerb::Wait, [](auto& c) { c.frames = 7; })},
    };
    for (const Case& c : cases) {
        Script script = ParseScript(c.line);
        ASSERT_FALSE(script.error) << c.line << ": " << script.error->message;
        // This has to be an ASSERT, since commands[0] below would read past the end of an empty
        // vector.
        ASSERT_EQ(script.commands.size(), 1u) << c.line;
        EXPECT_EQ(script.commands[0], c.expected) << c.line;
    }
}

TEST(ScriptParser, BadLinesNameTheirLineAndWhatWasExpected) {
    struct Case {
        std::string line;
        std::string message;  // a part of it
    };
    // Several rows sit on a limit: 99999999999 doesn't fit in 32 bits, and a drag over 0 frames is
    // refused although "wait 0" is good.
    std::vector<Case> cases = {
        {"jump 3", "unknown command \"jump\""},
        {"Wait 3", "unknown command \"Wait\""},
        {"wait", "expected wait N"},
        {"wait -1", "expected wait N"},
        {"wait 1.5", "expected wait N"},
        {"wait 2 3", "expected wait N"},
        {"wait 99999999999", "expected wait N"},
        {"tap 10", "expected tap X Y"},
        {"tap ten 20", "expected tap X Y"},
        {"tap -5 20", "expected tap X Y"},
        {"drag 1 2 3 4", "expected drag X1 Y1 X2 Y2 N"},
        {"drag 1 2 3 4 0", "expected drag X1 Y1 X2 Y2 N"},
        {"press", "expected press NAME"},
        {"press two words", "expected press NAME"},
        {"key PageUp", "expected key Escape|Space|F11|Return|Tab|Left|Right|Up|Down|A-Z"},
        {"key ab", "expected key"},
        {"key", "expected key"},
        {"screenshot shot.jpg", "expected screenshot FILE.png"},
        {"screenshot .png", "expected screenshot FILE.png"},
        {"dump", "expected dump FILE.json"},
        {"expect-state", "expected expect-state NAME"},
        {"push", "expected push PATH"},
        {"quit now", "expected quit"},
    };
    for (const Case& c : cases) {
        Script script = ParseScript("wait 1\n# a comment\n\n" + c.line + "\nquit\n");
        ASSERT_TRUE(script.error) << c.line;
        EXPECT_EQ(script.error->line, 4) << c.line;
        EXPECT_NE(script.error->message.find(c.message), std::string::npos) << c.line << ": " << script.error->message;
        EXPECT_TRUE(script.commands.empty()) << "a bad script plays nothing: " << c.line;
    }
}

TEST(ScriptParser, LinesAreNumberedFromOneCountingBlankAndCommentLines) {
    Script script = ParseScript("# setup\r\n\r\nwait 2\r\n   \r\ntap 1 2 # here\r\nscreenshot a.png");
    ASSERT_FALSE(script.error);
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].line, 3);
    EXPECT_EQ(script.commands[1].line, 5);
    EXPECT_EQ(script.commands[2].line, 6);
    EXPECT_TRUE(script.TakesScreenshots());
    EXPECT_FALSE(ParseScript("wait 1").TakesScreenshots());
    EXPECT_TRUE(ParseScript("").commands.empty());
    EXPECT_EQ(ScriptError({6, "bad"}).Describe("s.txt"), "s.txt:6: bad");
    EXPECT_EQ(ScriptError({0, "can't read the script"}).Describe("s.txt"), "s.txt: can't read the script");
}

TEST(ScriptParser, AFileThatCannotBeReadIsAnError) {
    // On Linux a directory such as "/" can be opened for reading and fails only at the read, so
    // checking the open alone would miss it.
    for (const std::string path : {"/nonexistent/script.txt", "/"}) {
        Script script = LoadScript(path);
        ASSERT_TRUE(script.error) << path;
        EXPECT_EQ(script.error->line, 0);
    }
}

}  // namespace
