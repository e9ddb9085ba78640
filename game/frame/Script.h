#pragma once
// A script for --script: timed taps, drags and keys, presses of GUI objects by name,
// checks, dumps and screenshots, one command a line. "#" starts a comment; blank lines
// are skipped. Pixels are the window's, origin at the top-left corner, y down (as a
// screenshot reads). ParseScript is a pure function of the text, so it can be tested
// and fuzzed alone; ScriptRunner plays what it returns.
//
//   wait N                 let N frames pass
//   tap X Y                press and release at pixel (X, Y)
//   drag X1 Y1 X2 Y2 N     press at (X1, Y1), move to (X2, Y2) over N frames, release
//   press NAME             press and release the GUI object whose scene object is NAME
//   key NAME               press and release Escape, Space, F11, Return, Tab, an arrow
//                          (Left, Right, Up, Down) or a letter
//   screenshot FILE.png    save this frame's picture
//   dump FILE.json         write the state dump now
//   expect-state NAME      fail unless the top state's class is NAME
//   push PATH              push the screen at resource path PATH (for screens whose way in is elsewhere)
//   quit                   end the program as the window's close button would

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace stackora {

enum class ScriptVerb { Wait, Tap, Drag, Press, Key, Screenshot, Dump, ExpectState, Push, Quit };

struct ScriptCommand {
    ScriptVerb verb = ScriptVerb::Wait;
    int line = 0;       // in the file, from 1
    int frames = 0;     // wait; drag
    Vec2 from, to;      // tap at `from`; drag from `from` to `to` (window pixels)
    Key key = Key::Escape;
    std::string argument;  // press: object name; screenshot, dump: file; expect-state: class; push: path

    bool operator==(const ScriptCommand&) const = default;
};

struct ScriptError {
    int line = 0;  // 0: the file itself (it could not be read)
    std::string message;
    // "FILE:LINE: message" (or "FILE: message" for line 0).
    std::string Describe(const std::string& file) const;
};

struct Script {
    std::vector<ScriptCommand> commands;  // empty when there is an error
    std::optional<ScriptError> error;     // the first bad line
    bool TakesScreenshots() const;
};

Script ParseScript(std::string_view text);
// Reads the file and parses it; an unreadable file is an error of line 0.
Script LoadScript(const std::string& path);

}  // namespace stackora
