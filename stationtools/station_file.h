// The station file in memory. The console reads NET-LOG.DAT at start and works on this copy;
// the file on disk follows it. Another program may change the file while the console runs
// (an editor, a line added by hand): the copy is then read again before the console next
// looks a station up in it or writes it, so that no rewrite drops what that program put there.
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
// Reads NET-LOG.DAT again when it is no longer the file the console last read or wrote:
// another program has changed it since. True when it did. What was changed in memory only
// is then gone, but for the order of an Alt-S sort, which is made again.
bool ReadStationFileAgain();
// Adds one line at the end of NET-LOG.DAT, on disk before it returns.
void AppendStationLine(const std::string& line);
// Rewrites NET-LOG.DAT from StationFile.
void WriteStationFile();
// Puts the records in call order, in memory: the order reaches the disk with the next
// rewrite, and holds until then however often the file is read again.
void SortStationRecords();
