#include "stationtools/station_file.h"

#include <cstdint>
#include <vector>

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
// The stations that checked in while NET-LOG.DAT could not be written, in the order they
// did, and the failure that keeps them out of it. Each leaves the list as soon as its line
// is on disk, so that none is ever written twice.
std::vector<StationRecord> unsavedStations;
int unsavedBecause = 0;

// The file is known by what it was before it is read: a change made while it is read then
// still shows at the next comparison, and costs a second read rather than a lost line.
void ReadStationFile() {
    knownStationFile = IdentityOf(kStationFileName);
    StationFile = ReadStationStore();
}

void ReadOrCreateStationFile() {
    SetErrorMarker(kMarkerLoadStationFile);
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

// What the operator can put right while the net goes on: the file's or its directory's
// permissions, a disk mounted read-only, room on a disk. Any other failure (an input/output
// error, a file that is no longer a plain file) is reported as ever.
bool CanBeMended(int code) { return code == kPermissionDenied || code == kDiskFull; }

// 0 once write has put its lines on disk, or the code of a failure the operator can mend,
// after which the file is as it was.
int FailureToMend(void (*write)()) {
    try {
        write();
        return 0;
    } catch (const RunTimeError& error) {
        if (!CanBeMended(error.code)) throw;
        unsavedBecause = error.code;
        return error.code;
    }
}

}  // namespace

int StationCount() { return static_cast<int>(StationFile.Count()); }

void AddStationRecord(const StationRecord& record) { StationFile.Add(record); }

void RemoveStationRecord(int r) { StationFile.Remove(static_cast<size_t>(r)); }

void InsertStationRecord(int r, const StationRecord& record) {
    StationFile.Add(record);
    const auto last = static_cast<std::uint32_t>(StationFile.Count());
    const auto at = static_cast<std::uint32_t>(r);
    std::vector<std::uint32_t> order(last + 1);
    for (std::uint32_t k = 1; k < at; ++k) order[k] = k;
    order[at] = last;
    for (std::uint32_t k = at + 1; k <= last; ++k) order[k] = k - 1;
    StationFile.Reorder(order);
}

void LoadStationFile() {
    sortedInMemoryOnly = false;
    unsavedStations.clear();
    ReadOrCreateStationFile();
}

// Only a look at the file's identity, so that a long file is read again only when it has
// changed, however often the console looks stations up.
bool ReadStationFileAgain() {
    if (IdentityOf(kStationFileName) == knownStationFile) return false;
    ReadOrCreateStationFile();
    for (const StationRecord& record : unsavedStations) AddStationRecord(record);
    if (sortedInMemoryOnly) SortStationRecords();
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

int AddNewStation(const StationRecord& record) {
    AddStationRecord(record);
    unsavedStations.push_back(record);
    return SaveUnsavedStations();
}

int SaveUnsavedStations() {
    return FailureToMend([] {
        while (!unsavedStations.empty()) {
            AppendStationLine(StationLine(unsavedStations.front()));
            unsavedStations.erase(unsavedStations.begin());
        }
    });
}

int UnsavedStationCount() { return static_cast<int>(unsavedStations.size()); }

int WriteStationFile() {
    ClearScreen();
    Locate(12, 20);
    PrintText("One moment please... Writing data to disk");
    NewLine();
    SetErrorMarker(kMarkerWriteStationFile);
    const int failure = FailureToMend([] { WriteStationStore(StationFile); });
    if (failure == 0) {
        knownStationFile = IdentityOf(kStationFileName);
        sortedInMemoryOnly = false;
        unsavedStations.clear();
    }
    SetColour(colours.normal);
    return failure;
}

int StationFileTrouble() {
    if (!unsavedStations.empty()) return unsavedBecause;
    return CanWrite(kStationFileName) ? 0 : kPermissionDenied;
}

void SortStationRecords() {
    StationFile.Reorder(
        CallOrder(StationFile.Count(), [](size_t r) { return StationFile.Call(r); }));
    sortedInMemoryOnly = true;
}
