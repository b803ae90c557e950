#include <cstdio>
#include <filesystem>

#include "console/program.h"
#include "services/console_services.h"
#include "services/printer_port.h"
#include "services/system_clock.h"
#include "services/terminal_device.h"
#include "stations/station_format.h"

int main() {
    // Refused before the screen is taken, so that the message stays on the terminal.
    if (!LockFile(kStationFileName)) {
        std::fprintf(stderr,
                     "tallyrig: %s is in use by another tallyrig or logsort; "
                     "end that one first\n",
                     (std::filesystem::current_path() / kStationFileName).c_str());
        return 1;
    }
    TerminalDevice terminal;
    SystemClock clock;
    LogSheetPrinter printer;
    return RunConsole(terminal, clock, printer);
}
