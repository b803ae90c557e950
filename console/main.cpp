/*
 * Answers the command line, claims the station file and the journal, then runs the console on one
 * terminal, clock and printer and returns its status as the exit code. A claim that fails ends the
 * program with 1 before the terminal is opened.
 */
#include <cstdio>

#include "console/error_handler.h"
#include "console/program.h"
#include "journal/journal_format.h"
#include "services/printer_port.h"
#include "services/program_options.h"
#include "services/system_clock.h"
#include "services/terminal_device.h"
#include "stations/station_format.h"

namespace {

constexpr const char* kHelp =
    "Usage: tallyrig [--help | --version]\n"
    "The operator's console for running an amateur-radio traffic net. Start it in the\n"
    "directory that holds the net's files: NET-LOG.DAT (the stations), NET.CFG (the\n"
    "settings) and LOGSHEET.PRN (the log sheet); missing ones are created. The terminal\n"
    "must be at least 80 columns by 25 rows. The keys are in tallyrig(1).\n";

}  // namespace

int main(int argc, char** argv) {
    // A negative status lets the start go on; 0 or more ends here, before any claim.
    if (int status = AnswerCommandLine(argc, argv, "tallyrig", kHelp); status >= 0) return status;
    // The net's journal may be a link to a directory of its own, which is then locked too.
    if (!ClaimFile("tallyrig", kStationFileName, "end that one first") ||
        !ClaimFile("tallyrig", kJournalName, "end that one first"))
        return 1;
    TerminalDevice terminal;
    SystemClock clock;
    LogSheetPrinter printer(clock);
    int status = RunConsole(terminal, clock, printer);
    // Closed first, so that the line on stderr lands on the terminal handed back.
    terminal.Close();
    if (!endingReport.empty()) std::fprintf(stderr, "tallyrig: %s\n", endingReport.c_str());
    return status;
}
