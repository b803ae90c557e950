#include "stationtools/station_file.h"

#include "net/colour_scheme.h"
#include "net/error_markers.h"
#include "services/console_services.h"
#include "stations/station_sort.h"

StationStore StationFile;

namespace {

// NET-LOG.DAT as the console last read or wrote it.
FileIdentity knownStationFile;
// An Alt-S order that no rewrite has taken to disk yet.
bool sortedInMemoryOnly = false;

// The file is known by what it was before it is read: a change made while it is read then
// still shows at the next comparison, and costs a second read rather than a lost line.
void ReadStationFile() {
    knownStationFile = IdentityOf(kStationFileName);
    StationFile = ReadStationStore();
}

}  // namespace

int StationCount() { return static_cast<int>(StationFile.Count()); }

void AddStationRecord(const StationRecord& record) { StationFile.Add(record); }

void RemoveStationRecord(int r) { StationFile.Remove(static_cast<size_t>(r)); }

void LoadStationFile() {
    SetErrorMarker(kMarkerLoadStationFile);
    sortedInMemoryOnly = false;
    try {
        ReadStationFile();
    } catch (const RunTimeError& error) {
        if (error.code != kFileNotFound) throw;
        SetErrorMarker(kMarkerCreateStationFile);
        OpenForWriting(kStationFileName);
        CloseAll();
        ReadStationFile();
    }
}

// Only a look at the file's identity, so that a long file is read again only when it has
// changed, however often the console looks stations up.
bool ReadStationFileAgain() {
    if (IdentityOf(kStationFileName) == knownStationFile) return false;
    const bool sorted = sortedInMemoryOnly;
    LoadStationFile();
    if (sorted) SortStationRecords();
    return true;
}

// The console's own line leaves the file as known only when the file was as known before it:
// a change another program made first must still be read at the next look-up.
void AppendStationLine(const std::string& line) {
    const bool known = IdentityOf(kStationFileName) == knownStationFile;
    SetErrorMarker(kMarkerAppendStationLine);
    CloseAll();
    OpenForAppending(kStationFileName);
    WriteLine(line);
    CloseAll();
    if (known) knownStationFile = IdentityOf(kStationFileName);
}

void WriteStationFile() {
    ClearScreen();
    Locate(12, 20);
    PrintText("One moment please... Writing data to disk");
    NewLine();
    SetErrorMarker(kMarkerWriteStationFile);
    WriteStationStore(StationFile);
    knownStationFile = IdentityOf(kStationFileName);
    sortedInMemoryOnly = false;
    SetColour(colours.normal);
}

void SortStationRecords() {
    StationFile.Reorder(
        CallOrder(StationFile.Count(), [](size_t r) { return StationFile.Call(r); }));
    sortedInMemoryOnly = true;
}
