// logsort: puts NET-LOG.DAT in call order and rewrites it.
#pragma once

#include <string>

#include "services/device.h"

// Returns the program's exit status: 0, or 1 after a file error.
int RunSortUtility(Device& device, Clock& clock);

// The error report of the last run, empty when there was none. The program repeats it on the
// terminal it hands back, where it stays once the program's own screen is gone.
extern std::string sortUtilityReport;
// What the last run did, when it ended without an error: the records sorted and written, or
// why nothing was written. Left on the terminal the same way, since a fast sort's screens
// may never be seen at all.
extern std::string sortUtilitySummary;
