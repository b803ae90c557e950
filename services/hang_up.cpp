#include "services/hang_up.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

volatile std::sig_atomic_t hungUp = 0;
// Standard error is sent nowhere with the output only when it is a terminal as well: a
// file it was sent to keeps what is written after.
volatile std::sig_atomic_t errorsToTerminal = 0;
struct sigaction previousAction;

// The handler may only call what a signal handler may: open, dup2 and close are among them.
// A write blocked in the terminal when the signal comes returns interrupted, and is
// tried again where it goes nowhere.
extern "C" void NoteHangUp(int) {
    const int saved = errno;
    hungUp = 1;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) {
        dup2(nowhere, STDOUT_FILENO);
        if (errorsToTerminal) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    errno = saved;
}

}  // namespace

void NoteHangUps() {
    errorsToTerminal = isatty(STDERR_FILENO);
    struct sigaction action {};
    action.sa_handler = NoteHangUp;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a wait that the signal interrupts returns, and is not resumed.
    action.sa_flags = 0;
    sigaction(SIGHUP, &action, &previousAction);
}

void StopNotingHangUps() { sigaction(SIGHUP, &previousAction, nullptr); }

bool HungUp() { return hungUp != 0; }
