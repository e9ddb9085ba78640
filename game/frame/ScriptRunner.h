#pragma once
// Plays a script (see Script.h) inside the game's frames: each frame it carries the
// current command one step on, then goes on with the commands that need no frame of
// their own. It never blocks or waits, so it works wherever the platform owns the main
// loop (one frame per callback). It runs after the game's own updates, so a command
// sees this frame's logic done; the input it injects takes the path of a player's
// touches and arrives at the start of the next frame.
//
// Timing: tap, key and press hold for one frame (down, then up the frame after), and
// the next command runs in the frame the release is dispatched; drag moves once a frame
// for N frames, then releases. `press NAME` waits, up to PRESS_TIMEOUT seconds of game
// time, until an object named NAME among the top state's GUI objects is visible,
// enabled and takes input while its state takes touches (and the overlay shows
// nothing), then taps the object's centre (its world position through the GUI camera).
//
// A `press` that times out or an `expect-state` that does not hold logs one line naming
// what was expected and what is there, and ends the program with FAILED_STATUS.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/frame/Script.h"

namespace stackora {

class ScriptRunner : public Component {
public:
    static constexpr float PRESS_TIMEOUT = 10;  // seconds of game time
    static constexpr int FAILED_STATUS = 3;
    static constexpr int64_t FINGER = 0;  // the touch id the script presses with

    int ExecutionOrder() const override { return 1000; }
    void Update(float dt) override;
    void OnDestroy() override;

    std::vector<ScriptCommand> commands;
    std::string scriptName;     // the file, for log lines
    bool quitWhenDone = false;  // end the program after the last command

    bool Finished() const { return finished_; }
    bool Failed() const { return failed_; }

private:
    enum class Progress { Running, Done };
    Progress Step(const ScriptCommand& command);
    // Down at frame 0 of the tap, up at frame 1, done at frame 2.
    Progress TapAt(Vec2 windowPixel, int frame);
    Progress Press(const ScriptCommand& command);
    // Where to tap the named object, once it can be pressed.
    std::optional<Vec2> PressPoint(const std::string& name) const;
    std::string WhyNotPressable(const std::string& name) const;
    void Inject(int kind, Vec2 windowPixel);
    void Fail(const ScriptCommand& command, const std::string& message);
    void Finish();

    size_t next_ = 0;
    int frame_ = 0;  // frames the current command has had so far
    double pressStart_ = 0;
    int pressFrame_ = -1;  // the frame of the current command in which its tap began
    Vec2 pressAt_;
    bool finished_ = false;
    bool failed_ = false;
};

}  // namespace stackora
