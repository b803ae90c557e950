#include <cstdio>

#include "logsort/sort_utility.h"
#include "services/system_clock.h"
#include "services/terminal_device.h"

int main() {
    TerminalDevice terminal;
    SystemClock clock;
    int status = RunSortUtility(terminal, clock);
    terminal.Close();
    if (!sortUtilityReport.empty())
        std::fprintf(stderr, "logsort: %s\n", sortUtilityReport.c_str());
    return status;
}
