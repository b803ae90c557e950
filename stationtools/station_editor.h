// Alt-N: editing, adding and deleting the records of the station file. Every confirmed
// change rewrites NET-LOG.DAT at once.
#pragma once

#include "net/entry.h"

Entry EditStationFileCommand();
