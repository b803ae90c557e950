#include "stationtools/sort_command.h"

#include "journal/journal_writer.h"
#include "net/colour_scheme.h"
#include "services/console_services.h"
#include "stations/station_sort.h"
#include "stationtools/station_file.h"

void SortStationFile(SortMode mode) {
    ReadStationFileAgain();
    ClearScreen();
    SetColour(colours.highlight);
    if (ShowTooFewToSort(StationFile.Count())) {
        SetColour(colours.normal);
        return;
    }
    Locate(12, 22);
    SetColour(colours.highlight + kBlink);
    PrintText("One moment please..... Sorting data!");
    NewLine();
    SortStationRecords();
    if (mode == SortMode::command) {
        // The new order reaches the disk with the next rewrite of the file.
        SetColour(colours.normal);
        return;
    }
    WriteStationFile();
}

Entry SortCommand() {
    Journal(StationFileSorted{});
    SortStationFile(SortMode::command);
    return Entry::ShowMainScreen;
}
