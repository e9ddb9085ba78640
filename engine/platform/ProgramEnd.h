#pragma once
// Ways the program can end other than by the player quitting, turned into the orderly
// end that saves:
// - the termination signals (interrupt, terminate and, where the platform has it,
//   hang-up when the terminal closes) become a quit request that the main loop reads
//   at its next frame;
// - an exit() from inside a library (the X11 library ends the program that way when
//   its display connection is lost or the window is destroyed by another client)
//   still runs the quit listeners before the process ends.

namespace stackora {

class Platform;

namespace program_end {

// Installs the signal handlers (again is harmless). A signal that is ignored, as
// under nohup, stays ignored. In a web page, which gets no signals, nothing.
void CatchQuitSignals();
// The number of the signal that asked to quit, or 0.
int QuitSignal();

// While it lives, an exit() of the process first calls `platform.NotifyQuit()`. The
// listeners may then run from inside the window system's library, so they must not
// touch the window. `platform` must outlive the guard; one guard at a time.
class NotifyQuitOnExit {
public:
    explicit NotifyQuitOnExit(Platform& platform);
    ~NotifyQuitOnExit();
    NotifyQuitOnExit(const NotifyQuitOnExit&) = delete;
    NotifyQuitOnExit& operator=(const NotifyQuitOnExit&) = delete;
};

}  // namespace program_end
}  // namespace stackora
