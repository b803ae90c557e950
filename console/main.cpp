#include "console/program.h"
#include "services/printer_port.h"
#include "services/system_clock.h"
#include "services/terminal_device.h"

int main() {
    TerminalDevice terminal;
    SystemClock clock;
    LogSheetPrinter printer(clock);
    return RunConsole(terminal, clock, printer);
}
