#include "stations/station_file.h"

#include "console/colour_scheme.h"
#include "services/console_services.h"

StationRecords StationFile(1);

int StationCount() { return static_cast<int>(StationFile.size()) - 1; }

void LoadStationFile() {
    try {
        StationFile = ReadStationRecords();
    } catch (const RunTimeError& error) {
        if (error.code != 53) throw;
        OpenForWriting(kStationFileName);
        CloseAll();
        StationFile = ReadStationRecords();
    }
}

void AppendStationLine(const std::string& line) {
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
    WriteStationRecords(StationFile);
    SetColour(colours.normal);
}
