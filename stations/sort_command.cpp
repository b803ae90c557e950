/*
 * Sorts the station records in memory by call and then, unless the mode is command, rewrites the
 * disk file; three records or fewer get a message and are left as they are.
 */
#include "stations/sort_command.h"

#include "console/colour_scheme.h"
#include "services/console_services.h"
#include "stations/station_file.h"
#include "stations/station_sort.h"

void SortStationFile(SortMode mode) {
    ClearScreen();
    if (StationCount() == 0) {
        Locate(12, 16);
        SetColour(colours.highlight);
        PrintText("THERE IS NO DATA IN THE NET-LOG.DAT FILE TO SORT!");
        NewLine();
        Delay(3);
        SetColour(colours.normal);
        return;
    }
    // An empty list has returned above, so this catches one to three; four is the fewest that get
    // sorted.
    if (StationCount() <= 3) {
        Locate(12, 8);
        SetColour(colours.highlight);
        PrintText("YOU MUST HAVE MORE THAN");
        NewLine();
        Locate(13, 3);
        PrintText("THREE RECORDS TO PERFORM A SORT!");
        NewLine();
        Delay(3);
        return;
    }
    Locate(12, 22);
    SetColour(colours.highlight + kBlink);
    PrintText("One moment please..... Sorting data!");
    NewLine();
    SortByCall(StationFile);
    if (mode == SortMode::command) {
        // The new order reaches the disk with the next rewrite of the file.
        SetColour(colours.normal);
        return;
    }
    // This sets the colour back to normal itself, after the write.
    WriteStationFile();
}

Entry SortCommand() {
    SortStationFile(SortMode::command);
    return Entry::ShowMainScreen;
}
