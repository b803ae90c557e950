// The station file in memory. The console reads NET-LOG.DAT at start and works on this copy;
// the file on disk follows it. Another program may change the file while the console runs
// (an editor, a line added by hand): the copy is then read again before the console next
// looks a station up in it or writes it, so that no rewrite drops what that program put there.
//
// A file the operator can mend (no permission to write it, a read-only disk, a disk or quota
// that is full) does not stop the net: a station that checks in meanwhile is kept in memory,
// among the others, and written with the next write of the file that succeeds.
#pragma once

#include "stations/station_format.h"

// Records 1 to StationCount().
extern StationStore StationFile;

int StationCount();
// A new record becomes record StationCount() + 1, whatever its call.
void AddStationRecord(const StationRecord& record);
// The records after r move up by one place, keeping their order.
void RemoveStationRecord(int r);
// The record becomes record r again, the records from r on moving down by one place: a
// removal undone.
void InsertStationRecord(int r, const StationRecord& record);

// Reads NET-LOG.DAT into StationFile; a missing file is created empty. The stations not saved
// by a run before are the journal's only.
void LoadStationFile();
// Reads NET-LOG.DAT again when it is no longer the file the console last read or wrote:
// another program has changed it since. True when it did. What was changed in memory only
// is then gone, but for the stations not saved yet and the order of an Alt-S sort, which are
// taken into the new copy.
bool ReadStationFileAgain();
// Adds one line at the end of NET-LOG.DAT, on disk before it returns.
void AppendStationLine(const std::string& line);

// The writes of NET-LOG.DAT below return 0 once their lines are on disk, or the code of a
// failure the operator can mend (61 a full disk, 70 no permission, a read-only disk among
// them), which the write left no trace of. Any other failure is raised, for the error
// handler to report.

// A station that checks in and is not on file joins StationFile, and its line goes to the end
// of NET-LOG.DAT after those of the stations not saved before it. Should they not be
// written, they are all kept for the next write of the file that succeeds.
[[nodiscard]] int AddNewStation(const StationRecord& record);
// Appends the lines of the stations not saved yet, in the order they checked in.
[[nodiscard]] int SaveUnsavedStations();
// The stations that checked in and are not in NET-LOG.DAT yet.
int UnsavedStationCount();
// Rewrites NET-LOG.DAT from StationFile, the stations not saved yet with the rest.
[[nodiscard]] int WriteStationFile();
// Why NET-LOG.DAT cannot be written, as far as the console can tell without writing it: the
// failure that keeps stations unsaved, or no permission to write the file or its directory;
// 0 when nothing says so.
int StationFileTrouble();

// Puts the records in call order, in memory: the order reaches the disk with the next
// rewrite, and holds until then however often the file is read again.
void SortStationRecords();
