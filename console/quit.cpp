#include "console/quit.h"

#include <string>

#include "journal/journal_writer.h"
#include "logprint/log_sheet.h"
#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "net/settings.h"
#include "services/console_services.h"
#include "stationtools/sort_command.h"
#include "stationtools/station_file.h"

namespace {

// The quit is the last write of NET-LOG.DAT that can take the stations kept in memory while
// it could not be written; those it cannot take either are counted, so that the operator
// knows to add them once the file is mended.
void SaveNewStations() {
    if (UnsavedStationCount() == 0 || SaveUnsavedStations() == 0) return;
    const int unsaved = UnsavedStationCount();
    ClearScreen();
    ShowNotice(12, 18, colours.highlight,
               unsaved == 1
                   ? std::string("1 NEW STATION WAS NOT SAVED IN NET-LOG.DAT")
                   : std::to_string(unsaved) + " NEW STATIONS WERE NOT SAVED IN NET-LOG.DAT",
               ErrorBeep);
}

[[noreturn]] void QuitSequence() {
    quitting = true;
    EndNet();
    if (printLogSheet != 0) PrintClosingBlock();
    if (sortOnQuit != 0) SortStationFile(SortMode::quit);
    SaveNewStations();
    if (useClock != 0) {
        SetColour(7, 0);
        ClearScreen();
        Shell("TIKTAKR.COM");
    }
    SetColour(7, 0, 0);
    ClearScreen();
    End();
}

}  // namespace

Entry AskQuit() {
    SetColour(colours.highlight);
    ClearScreen();
    Locate(12, 22);
    PrintText("ARE YOU SURE YOU WANT TO QUIT (Y/N)?");
    NewLine();
    if (AnswerKey("YN") == 'Y') QuitNow();
    return Entry::ShowMainScreen;
}

Entry QuitNow() {
    for (;;) {
        try {
            QuitSequence();
        } catch (const PrintingGivenUp&) {
            // The log sheet is off now, so the sequence starts again without its closing block.
        }
    }
}
