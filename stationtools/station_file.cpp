#include "stationtools/station_file.h"

#include "net/colour_scheme.h"
#include "net/error_markers.h"
#include "services/console_services.h"

StationStore StationFile;

int StationCount() { return static_cast<int>(StationFile.Count()); }

void AddStationRecord(const StationRecord& record) { StationFile.Add(record); }

void RemoveStationRecord(int r) { StationFile.Remove(static_cast<size_t>(r)); }

void LoadStationFile() {
    SetErrorMarker(kMarkerLoadStationFile);
    try {
        StationFile = ReadStationStore();
    } catch (const RunTimeError& error) {
        if (error.code != kFileNotFound) throw;
        SetErrorMarker(kMarkerCreateStationFile);
        OpenForWriting(kStationFileName);
        CloseAll();
        StationFile = ReadStationStore();
    }
}

void AppendStationLine(const std::string& line) {
    SetErrorMarker(kMarkerAppendStationLine);
    CloseAll();
    OpenForAppending(kStationFileName);
    WriteLine(line);
    CloseAll();
}

void WriteStationFile() {
    ClearScreen();
    Locate(12, 20);
    PrintText("One moment please... Writing data to disk");
    NewLine();
    SetErrorMarker(kMarkerWriteStationFile);
    WriteStationStore(StationFile);
    SetColour(colours.normal);
}
