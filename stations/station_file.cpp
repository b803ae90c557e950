/*
 * Holds the station records in memory, numbered from 1 because element 0 is a filler, and loads,
 * appends to and rewrites their file on disk.
 */
#include "stations/station_file.h"

#include "net/colour_scheme.h"
#include "net/error_markers.h"
#include "services/console_services.h"

StationRecords StationFile(1);

int StationCount() { return static_cast<int>(StationFile.size()) - 1; }

void AddStationRecord(const StationRecord& record) { StationFile.push_back(record); }

// r runs from 1 to StationCount(); every later record moves down by one number.
void RemoveStationRecord(int r) { StationFile.erase(StationFile.begin() + r); }

void LoadStationFile() {
    SetErrorMarker(kMarkerLoadStationFile);
    try {
        StationFile = ReadStationRecords();
    } catch (const RunTimeError& error) {
        // A missing file (error 53) is created empty and read again; other errors go on to the
        // caller.
        if (error.code != 53) throw;
        SetErrorMarker(kMarkerCreateStationFile);
        OpenForWriting(kStationFileName);
        CloseAll();
        StationFile = ReadStationRecords();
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
    WriteStationRecords(StationFile);
    SetColour(colours.normal);
}
