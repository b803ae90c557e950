/*
 * Lists the stations whose call ends with the text the operator types, ten to a screen, after
 * reading the station file again. It scans the records in file order and waits for a key before it
 * returns with a cleared screen.
 */
#include "checkin/names_lookup.h"

#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"
#include "stationtools/station_file.h"

namespace {

constexpr int kLinesPerScreen = 10;

void ShowStationLine(int line, const StationRecord& record) {
    Locate(8 + line, 25);
    SetColour(colours.prompt);
    PrintText(record.call + " IS ");
    SetColour(colours.highlight);
    PrintText(record.name);
    SetColour(colours.prompt);
    PrintText(" IN " + record.qth);
    NewLine();
}

void PauseForMore() {
    SetColour(colours.highlight);
    Locate(23, 27);
    PrintText("HIT ANY KEY FOR MORE......");
    NewLine();
    SetColour(colours.prompt);
    NextKey();
    ClearScreen();
}

}  // namespace

void ListStationsByCall() {
    ClearScreen();
    Locate(12, 20);
    SetColour(colours.prompt);
    const std::string wanted = UpperCase(ReadLine("What call sign are you looking for"));
    ReadStationFileAgain();
    ClearScreen();
    // Every call ends with an empty string, so Enter alone would list the whole file.
    if (wanted.empty()) {
        SetColour(colours.normal);
        ClearScreen();
        return;
    }

    int lines = 0;
    bool anyFound = false;
    for (int r = 1; r <= StationCount(); ++r) {
        if (StationFile.Call(r).ends_with(wanted)) {
            ++lines;
            anyFound = true;
            ShowStationLine(lines, StationFile.Record(r));
        }
        // No pause after the last record, where the closing prompt waits anyway. Resetting lines
        // restarts at row 9 and is why anyFound is kept apart: ten matches followed by none leave
        // lines at 0.
        if (lines == kLinesPerScreen && r < StationCount()) {
            PauseForMore();
            lines = 0;
        }
    }
    if (!anyFound) {
        Locate(12, 14);
        SetColour(colours.prompt);
        PrintText("I am sorry, " + wanted + " is not part of the data file yet!");
        NewLine();
    }

    Locate(22, 16);
    SetColour(colours.highlight);
    PrintText("HIT ANY KEY TO RETURN TO THE SCRATCH PAD PAGE");
    NewLine();
    SetColour(colours.normal);
    NextKey();
    ClearScreen();
}
