// The station file in memory. The console reads NET-LOG.DAT once at start and works on this
// copy; the file on disk follows it.
#pragma once

#include "stations/station_format.h"

// Records 1 to StationCount().
extern StationStore StationFile;

int StationCount();
// A new record becomes record StationCount() + 1, whatever its call.
void AddStationRecord(const StationRecord& record);
// The records after r move up by one place, keeping their order.
void RemoveStationRecord(int r);

// Reads NET-LOG.DAT into StationFile; a missing file is created empty.
void LoadStationFile();
// Adds one line at the end of NET-LOG.DAT, on disk before it returns.
void AppendStationLine(const std::string& line);
// Rewrites NET-LOG.DAT from StationFile.
void WriteStationFile();
