#include "console/program.h"

#include <new>

#include "net/colour_scheme.h"
#include "console/configuration.h"
#include "net/console_state.h"
#include "console/error_handler.h"
#include "console/main_screen.h"
#include "console/net_journal.h"
#include "checkin/batch_completion.h"
#include "net/settings.h"
#include "console/startup.h"
#include "notepad/note_pad.h"
#include "services/console_services.h"
#include "stationtools/station_file.h"

namespace {

// Every part of the program's state takes its start value here, at the first start and at
// every restart alike.
void StartProgram() {
    AbandonFile();
    SetPrinterTroubleHandler(ShowPrinterScreen);
    SetErrorMarker(0);
    ResetSettings();
    UseColourScheme(1);
    LoadConfiguration();
    LoadStationFile();
    RunTitleAndConfiguration();
    StartConsoleState();
    StartNotePad();
    StartOrResumeNet();
    FinishStartUp();
    // From here on every operation that can fail names its own place; a failure that does
    // not is reported at marker 0 rather than at the last place of the start-up.
    SetErrorMarker(0);
}

bool SameFailure(const RunTimeError& a, const RunTimeError& b) {
    return a.code == b.code && a.marker == b.marker;
}

// Starts the program, and starts it again after a failure, until it ends.
int RunStarts() {
    // The failure that made the program start again. Should the new start fail the same way
    // before it reaches the main screen, restarting would only repeat it for ever.
    bool restartedByFailure = false;
    RunTimeError lastFailure{0, 0};
    for (;;) {
        bool reachedMainScreen = false;
        RunTimeError error{0, 0};
        try {
            StartProgram();
            reachedMainScreen = true;
            ResumeCheckIn();
            RunMainScreen();
        } catch (const ProgramRestart&) {
            restartedByFailure = false;
            continue;
        } catch (const ProgramEnd&) {
            return 0;
        } catch (const RunTimeError& failure) {
            error = failure;
        } catch (const std::bad_alloc&) {
            // Whatever ran out of memory has been unwound and has given its memory back, so
            // the report can be shown as that of any other failure. The out-of-memory stop
            // is for the free space that runs short while the net goes on; this failure can
            // come anywhere, the loading of the station file at the start above all, and its
            // marker tells where.
            error = FailureHere(kOutOfMemory);
        }
        if (quitting) {
            ReportQuitFailure(error);
            return 1;
        }
        if (!reachedMainScreen && restartedByFailure && SameFailure(error, lastFailure)) {
            ReportRepeatedFailure(error);
            return 1;
        }
        ReportRunTimeError(error);
        lastFailure = error;
        restartedByFailure = true;
    }
}

}  // namespace

int RunConsole(Device& device, Clock& clock, PrinterPort& printer) {
    StartServices(device, clock, printer);
    endingReport.clear();
    try {
        int status = RunStarts();
        ShowFinalScreen();
        return status;
    } catch (const TerminalLost&) {
        // No one is left to answer a question or read a report: the program ends where it
        // stands, without the quit sequence. A rewrite under way is dropped, so NET-LOG.DAT
        // stays the whole old file; appended lines were on disk as soon as they were made.
        AbandonFile();
        return 1;
    }
}
