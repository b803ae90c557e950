#include <malloc.h>

#include <cstdio>

#include "logsort/sort_utility.h"
#include "services/program_options.h"
#include "services/system_clock.h"
#include "services/terminal_device.h"
#include "stations/station_format.h"

namespace {

constexpr const char* kHelp =
    "Usage: logsort [--help | --version]\n"
    "Puts the station file NET-LOG.DAT of the current directory in call order and\n"
    "rewrites it, in the same order as the console's sort. Exit status 0, or 1 when the\n"
    "file cannot be read or written (it is then left as it was). See logsort(1).\n";

}  // namespace

int main(int argc, char** argv) {
    if (int status = AnswerCommandLine(argc, argv, "logsort", kHelp); status >= 0) return status;
    if (!ClaimFile("logsort", kStationFileName, "nothing was sorted")) return 1;
    // The sort's large working lists follow one another: each is given back to the system
    // when done with, so that the next does not come on top of it in the peak.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // The utility sets no colours of its own: its text keeps the terminal's.
    TerminalDevice terminal(PlainColours::terminalDefault);
    SystemClock clock;
    int status = RunSortUtility(terminal, clock);
    terminal.Close();
    if (!sortUtilityReport.empty())
        std::fprintf(stderr, "logsort: %s\n", sortUtilityReport.c_str());
    if (!sortUtilitySummary.empty()) std::printf("logsort: %s\n", sortUtilitySummary.c_str());
    return status;
}
