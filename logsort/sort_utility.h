// logsort: puts NET-LOG.DAT in call order and rewrites it.
#pragma once

#include "services/device.h"

// Returns the program's exit status.
int RunSortUtility(Device& device, Clock& clock);
