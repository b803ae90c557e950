#include "stationtools/sort_command.h"

#include <string>

#include "journal/journal_writer.h"
#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"
#include "stations/station_sort.h"
#include "stationtools/station_file.h"

namespace {

void ShowNotSorted(int failure) {
    ClearScreen();
    ShowNotice(12, 19, colours.highlight, "NET-LOG.DAT IS NOT SORTED: " + ErrorCause(failure),
               ErrorBeep);
}

}  // namespace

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
    if (const int failure = WriteStationFile(); failure != 0) ShowNotSorted(failure);
}

Entry SortCommand() {
    // An order that cannot reach the disk is not made, and the operator is told why.
    if (const int trouble = StationFileTrouble(); trouble != 0) {
        ShowNotSorted(trouble);
        return Entry::ShowMainScreen;
    }
    Journal(StationFileSorted{});
    SortStationFile(SortMode::command);
    return Entry::ShowMainScreen;
}
