/*
 * Records termination signals and hooks process exit. The signal handler only stores a number for
 * QuitSignal to report, and the exit handler notifies the platform held by the live guard. With no
 * guard it does nothing.
 */
#include "engine/platform/ProgramEnd.h"

#include <csignal>
#include <cstdlib>

#include "engine/platform/Platform.h"

namespace stackora::program_end {

namespace {

volatile std::sig_atomic_t g_quitSignal = 0;
Platform* g_exitingPlatform = nullptr;

extern "C" void RememberQuitSignal(int signal) { g_quitSignal = signal; }

extern "C" void NotifyQuitAtExit() {
    if (g_exitingPlatform) g_exitingPlatform->NotifyQuit();
}

void Catch(int signal) {
    // Learning the old handler requires installing a new one, so an ignored signal is set back
    // afterwards.
    if (std::signal(signal, RememberQuitSignal) == SIG_IGN) std::signal(signal, SIG_IGN);
}

}  // namespace

void CatchQuitSignals() {
#if defined(__EMSCRIPTEN__)
    // A web page gets no signals: the page itself tells a game that goes away to save.
    return;
#endif
    Catch(SIGINT);
    Catch(SIGTERM);
#ifdef SIGHUP
    Catch(SIGHUP);
#endif
}

int QuitSignal() { return g_quitSignal; }

NotifyQuitOnExit::NotifyQuitOnExit(Platform& platform) {
    // The static registers the handler once, however many guards follow.
    static const bool registered = std::atexit(NotifyQuitAtExit) == 0;
    (void)registered;
    g_exitingPlatform = &platform;
}

NotifyQuitOnExit::~NotifyQuitOnExit() { g_exitingPlatform = nullptr; }

}  // namespace stackora::program_end
