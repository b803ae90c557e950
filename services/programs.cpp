#include "services/console_services.h"

#include <signal.h>

#include "services/services_internal.h"

Device* theDevice = nullptr;
Clock* theClock = nullptr;
PrinterPort* thePrinter = nullptr;

namespace {

int errorMarker = 0;

}  // namespace

void SetErrorMarker(int marker) { errorMarker = marker; }

void RaiseError(int code) { throw FailureHere(code); }

RunTimeError FailureHere(int code) { return RunTimeError{code, errorMarker}; }

void StartServices(Device& newDevice, Clock& newClock, PrinterPort& newPrinter) {
    theDevice = &newDevice;
    theClock = &newClock;
    thePrinter = &newPrinter;
    // A write past the size a file may have (ulimit -f) fails as one to a full disk does,
    // rather than ending the program.
    signal(SIGXFSZ, SIG_IGN);
    AbandonFile();
    StartScreen();
    StartPrinter();
    errorMarker = 0;
}

void Shell(const std::string& command) {
    PresentIfChanged();
    theDevice->Shell(command);
    WaitEnded();
}

void ShowFinalScreen() { PresentIfChanged(); }

void Restart() { throw ProgramRestart{}; }

void End() {
    FinishPrinterLine();
    CloseAll();
    throw ProgramEnd{};
}
