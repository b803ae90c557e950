#include <malloc.h>

#include <cstdio>

#include "logsort/sort_utility.h"
#include "services/system_clock.h"
#include "services/terminal_device.h"

int main() {
    // The sort's large working lists follow one another: each is given back to the system
    // when done with, so that the next does not come on top of it in the peak.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    TerminalDevice terminal;
    SystemClock clock;
    int status = RunSortUtility(terminal, clock);
    terminal.Close();
    if (!sortUtilityReport.empty())
        std::fprintf(stderr, "logsort: %s\n", sortUtilityReport.c_str());
    return status;
}
