/*
 * Works through the command list from the frame update: Update hands the current command to Step
 * until one answers Running, which ends the work for that frame, while Done moves straight on to
 * the next. The frame count starts again with each command, and a step picks its action from it.
 * Touches go out through InjectTouch with one shared finger id, keys and quit through the engine's
 * input. Quit, a failure or the end of the list sets the finished flag, which stops the loop for
 * good.
 */
#include "game/frame/ScriptRunner.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/overlay/Overlay.h"
#include "engine/platform/Platform.h"
#include "game/frame/ScreenContents.h"
#include "game/frame/StateDump.h"
#include "game/frame/TouchInjection.h"
#include "game/frame/WKStateManager.h"

namespace stackora {

namespace {
enum { DOWN, MOVE, UP };
}

void ScriptRunner::Inject(int kind, Vec2 windowPixel) {
    InjectTouch(kind == DOWN ? TouchPhase::Down : kind == MOVE ? TouchPhase::Move : TouchPhase::Up, FINGER, windowPixel);
}

void ScriptRunner::Update(float) {
    while (!finished_) {
        if (next_ >= commands.size()) {
            Finish();
            return;
        }
        Progress progress = Step(commands[next_]);
        // Quit and Fail set the flag inside Step, so the loop leaves here without reaching Finish,
        // and a failure's exit status is not followed by a plain Quit.
        if (finished_) return;
        if (progress == Progress::Running) {
            ++frame_;
            return;
        }
        ++next_;
        frame_ = 0;
        // Without this reset a second press would skip its search and tap the point found for the
        // first.
        pressFrame_ = -1;
    }
}

ScriptRunner::Progress ScriptRunner::TapAt(Vec2 windowPixel, int frame) {
    if (frame == 0) Inject(DOWN, windowPixel);
    else if (frame == 1) Inject(UP, windowPixel);
    else return Progress::Done;
    return Progress::Running;
}

ScriptRunner::Progress ScriptRunner::Step(const ScriptCommand& command) {
    Engine& engine = Engine::Current();
    switch (command.verb) {
        case ScriptVerb::Wait: return frame_ >= command.frames ? Progress::Done : Progress::Running;
        case ScriptVerb::Tap: return TapAt(command.from, frame_);
        case ScriptVerb::Drag:
            // With N = 4 from x 0 to 100 the moves land on 25, 50, 75 and 100 in frames 1 to 4,
            // and the release comes in frame 5. With N = 0 the move branch is skipped, so nothing
            // is divided by zero.
            if (frame_ == 0) Inject(DOWN, command.from);
            else if (frame_ <= command.frames)
                Inject(MOVE, command.from + (command.to - command.from) * (float(frame_) / float(command.frames)));
            else if (frame_ == command.frames + 1) Inject(UP, command.to);
            else return Progress::Done;
            return Progress::Running;
        case ScriptVerb::Key:
            if (frame_ > 1) return Progress::Done;
            engine.GetInput().InjectKey(command.key, frame_ == 0);
            return Progress::Running;
        case ScriptVerb::Press: return Press(command);
        case ScriptVerb::Screenshot: engine.SaveScreenshotOfThisFrame(command.argument); return Progress::Done;
        case ScriptVerb::Dump: WriteRunState(command.argument); return Progress::Done;
        case ScriptVerb::ExpectState:
            // Compared once, when the command runs: unlike press it does not wait for the screen
            // to change.
            if (TopStateClassName() != command.argument)
                Fail(command, "expect-state " + command.argument + ": " + DescribeTopState());
            return Progress::Done;
        case ScriptVerb::Push:
            if (WKStateManager* manager = WKStateManager::GetInstance()) manager->PushState(command.argument);
            return Progress::Done;
        case ScriptVerb::Quit:
            // The path of the window's close button.
            engine.GetInput().InjectQuit();
            finished_ = true;
            return Progress::Done;
    }
    return Progress::Done;
}

ScriptRunner::Progress ScriptRunner::Press(const ScriptCommand& command) {
    if (pressFrame_ < 0) {
        double now = Engine::Current().GetTime().time;
        if (frame_ == 0) pressStart_ = now;
        std::optional<Vec2> point = PressPoint(command.argument);
        if (!point) {
            if (now - pressStart_ >= PRESS_TIMEOUT)
                Fail(command, "press " + command.argument + ": " + WhyNotPressable(command.argument) + " after " +
                                  std::to_string(int(PRESS_TIMEOUT)) + " s; " + DescribeTopState());
            return Progress::Running;
        }
        pressAt_ = *point;
        // frame_ also counted the search, so the tap is timed from here: an object found in frame
        // 30 gets its down in 30 and its up in 31. The stored point keeps both on one pixel even
        // if the object moves.
        pressFrame_ = frame_;
    }
    return TapAt(pressAt_, frame_ - pressFrame_);
}

std::optional<Vec2> ScriptRunner::PressPoint(const std::string& name) const {
    WKStateManager* manager = WKStateManager::GetInstance();
    WKGameState* top = manager ? manager->GetTopState() : nullptr;
    // While the overlay shows something, touches never reach the screens.
    if (!top || top->allButtonsDisabled || Engine::Current().GetOverlay().IsShowing()) return std::nullopt;
    for (const GuiObjectInfo& info : TopStateGui())
        if (info.name == name && info.visible && info.enabled && info.inputEnabled) return info.centre;
    return std::nullopt;
}

std::string ScriptRunner::WhyNotPressable(const std::string& name) const {
    // Reports on the first object of that name, whereas PressPoint passes over an unusable one and
    // goes on to the next with the same name.
    for (const GuiObjectInfo& info : TopStateGui()) {
        if (info.name != name) continue;
        if (!info.visible) return name + " is there but not visible";
        if (!info.enabled) return name + " is there but not enabled";
        if (!info.inputEnabled) return name + " is there but takes no input";
        if (Engine::Current().GetOverlay().IsShowing()) return name + " is there but the overlay covers it";
        return name + " is there but its state takes no touches";
    }
    return "no GUI object named " + name + " on the top state";
}

void ScriptRunner::Fail(const ScriptCommand& command, const std::string& message) {
    Log::Error(ScriptError{command.line, message}.Describe(scriptName));
    failed_ = finished_ = true;
    Engine::Current().GetPlatform().QuitWithStatus(FAILED_STATUS);
}

void ScriptRunner::Finish() {
    finished_ = true;
    if (quitWhenDone) Engine::Current().GetPlatform().Quit();
}

void ScriptRunner::OnDestroy() {
    // The bounds test matters for an empty script destroyed before its first Update: it is not
    // finished yet, but has no command to name.
    if (!finished_ && next_ < commands.size())
        Log::Warning(ScriptError{commands[next_].line, "the run ended before the script did"}.Describe(scriptName));
}

}  // namespace stackora
