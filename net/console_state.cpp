#include "net/console_state.h"

double previousCount;
bool showFreeSpace;
int alertRow;
int logPage;
int logLinesOnPage;

void StartConsoleState() {
    StartCheckInList();
    previousCount = 0;
    showFreeSpace = false;
    alertRow = 16;
    logPage = 1;
    logLinesOnPage = 0;
}
