// logsort: puts NET-LOG.DAT in call order and rewrites it.
#pragma once

#include <string>

#include "services/device.h"

// Returns the program's exit status: 0, or 1 after a file error.
int RunSortUtility(Device& device, Clock& clock);

// The error report of the last run, empty when there was none. The program repeats it on the
// terminal it hands back, where it stays once the program's own screen is gone.
extern std::string sortUtilityReport;
