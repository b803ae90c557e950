#include <cstdio>
#include <filesystem>

#include "logsort/sort_utility.h"
#include "services/console_services.h"
#include "services/system_clock.h"
#include "services/terminal_device.h"
#include "stations/station_format.h"

int main() {
    if (!LockFile(kStationFileName)) {
        std::fprintf(stderr,
                     "logsort: %s is in use by another tallyrig or logsort; "
                     "nothing was sorted\n",
                     (std::filesystem::current_path() / kStationFileName).c_str());
        return 1;
    }
    TerminalDevice terminal;
    SystemClock clock;
    int status = RunSortUtility(terminal, clock);
    terminal.Close();
    if (!sortUtilityReport.empty())
        std::fprintf(stderr, "logsort: %s\n", sortUtilityReport.c_str());
    return status;
}
