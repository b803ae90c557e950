// Sorting the station file in memory: Alt-S on the main screen, and at quit when the
// operator asked for it, which also writes the file.
#pragma once

#include "net/entry.h"

enum class SortMode { command, quit };

// Sorts NET-LOG.DAT as it stands then, read again first when another program has changed it.
void SortStationFile(SortMode mode);

// Alt-S.
Entry SortCommand();
