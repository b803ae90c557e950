// The working state of one run of the console beside its check-in list: the previous count,
// the alert row, the log sheet's progress and Alt-M's switch. Nothing of it is saved between
// runs.
#pragma once

#include "net/checkin_list.h"

extern double previousCount;  // 0 when none was given

extern bool showFreeSpace;  // Alt-M: the next full drawing shows the free space
extern int alertRow;        // the row of the last alert line
extern int logPage;
extern int logLinesOnPage;

// Every value above, and the check-in list, takes its start value.
void StartConsoleState();
