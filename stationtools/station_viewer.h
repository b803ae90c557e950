// Alt-V: a read-only view of the station file, by call, name or QTH, or all of it.
#pragma once

#include "net/entry.h"

Entry ViewStationFileCommand();
