#include "logsort/sort_utility.h"
#include "services/system_clock.h"
#include "services/terminal_device.h"

int main() {
    TerminalDevice terminal;
    SystemClock clock;
    return RunSortUtility(terminal, clock);
}
