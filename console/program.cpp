#include "console/program.h"

#include "console/colour_scheme.h"
#include "console/console_state.h"
#include "console/error_handler.h"
#include "console/main_screen.h"
#include "console/settings.h"
#include "notepad/note_pad.h"
#include "services/console_services.h"
#include "stations/station_file.h"

namespace {

// Every part of the program's state takes its start value here, at the first start and at
// every restart alike.
void StartProgram() {
    AbandonFile();
    ResetSettings();
    LoadStationFile();
    UseColourScheme(1);
    SetColour(colours.normal, colours.background, colours.border);
    StartConsoleState();
    StartNotePad();
}

}  // namespace

void RunConsole(Device& device, Clock& clock, PrinterPort& printer) {
    StartServices(device, clock, printer);
    for (;;) {
        try {
            StartProgram();
            RunMainScreen();
        } catch (const ProgramRestart&) {
        } catch (const ProgramEnd&) {
            return;
        } catch (const RunTimeError& error) {
            ReportRunTimeError(error);
        }
    }
}
