/*
 * Lets the operator search the station file by call, name or QTH, or hands over to the full
 * listing. Each turn of the loop reads the file again, shows the menu and runs one search, which
 * goes through the records in order from number 1. A search returns true to bring the menu back,
 * after an empty answer or no match, and false to leave. Whichever way the viewer ends, the
 * command asks for the main screen.
 */
#include "stationtools/station_viewer.h"

#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"
#include "stationtools/station_file.h"
#include "stationtools/station_listing.h"
#include "stationtools/station_table.h"

namespace {

// A call search has no pages of fifteen: all its matches stand on rows 5 to 21 above the
// closing prompt. Only when more follow than those rows hold does it pause, like the others.
constexpr int kCallRows = 17;

char SelectionMenu() {
    Locate(6, 20);
    PrintText("SELECT BY:-");
    Locate(8, 30);
    PrintText("C)ALL");
    Locate(9, 30);
    PrintText("N)AME");
    Locate(10, 30);
    PrintText("Q)TH");
    Locate(11, 30);
    PrintText("A)LL");
    Locate(12, 30);
    PrintText("R)ETURN TO PROGRAM");
    Locate(14, 30);
    SetColour(colours.highlight);
    PrintText("(C/N/Q/A/R)? ");
    SetColour(colours.prompt);
    return AnswerKey("CNQAR\r\x1b");
}

// A call is matched by its end and the others by their start, so ABC finds QQ1ABC. The comparison
// is exact, which is why SearchStations puts the key in upper case first.
bool Matches(char selector, int r, const std::string& key) {
    switch (selector) {
    case 'C': return StationFile.Call(r).ends_with(key);
    case 'N': return StationFile.Name(r).starts_with(key);
    default: return StationFile.Qth(r).starts_with(key);
    }
}

// False when the operator leaves the viewer with Escape.
bool PauseForMore() {
    Locate(22, 22);
    SetColour(colours.highlight);
    PrintText("HIT ANY KEY FOR MORE! (ESC TO ABORT)");
    SetColour(colours.normal);
    if (NextKey() == kEscape) return false;
    // The heading clears the old page, so the caller has only to set its row count back to 0.
    ShowTableHeading();
    return true;
}

// Whether a page break follows record r, with rows rows on the page.
bool PageEndsAfter(char selector, int rows, int r) {
    // A call search gets false here because SearchStations pauses for it itself, before the
    // eighteenth match.
    switch (selector) {
    case 'N': return rows == kTableRows || r == StationCount();
    case 'Q': return rows == kTableRows;
    default: return false;
    }
}

void ShowNoMatch(const std::string& text) {
    SetColour(colours.highlight);
    ClearScreen();
    ShowNotice(12, 20, colours.highlight, "THERE IS NO MATCH FOR \"" + text + "\"....");
}

// True to go back to the selection menu, false to leave the viewer.
bool SearchStations(char selector) {
    ClearScreen();
    Locate(10, 20);
    const char* question = selector == 'C'   ? "WHAT CALL DO YOU WISH TO SEARCH ON"
                           : selector == 'N' ? "WHAT NAME DO YOU WISH TO SEARCH ON"
                                             : "WHAT QTH DO YOU WISH TO SEARCH ON";
    const std::string text = ReadLine(question);
    if (text.empty()) return true;
    const std::string key = UpperCase(text);

    ShowTableHeading();
    int rows = 0;
    bool anyFound = false;
    for (int r = 1; r <= StationCount(); ++r) {
        if (Matches(selector, r, key)) {
            if (selector == 'C' && rows == kCallRows) {
                if (!PauseForMore()) return false;
                rows = 0;
            }
            ++rows;
            anyFound = true;
            // rows already counts this match, so the first stands on row 5 (4 + 1) and the
            // seventeenth call on row 21.
            Locate(4 + rows, 10);
            ShowStationFields(StationFile.Record(r));
        }
        // This runs for records that do not match too: without the reset below, a full page would
        // pause again at the next record.
        if (PageEndsAfter(selector, rows, r)) {
            if (!PauseForMore()) return false;
            rows = 0;
        }
    }
    // rows cannot answer this, as a page break sets it back to 0.
    if (!anyFound) {
        ShowNoMatch(text);
        return true;
    }
    Locate(22, 17);
    SetColour(colours.highlight);
    PrintText("HIT ANY KEY TO RETURN TO THE SCRATCH PAD!");
    SetColour(colours.normal);
    NextKey();
    return false;
}

void ViewStationFile() {
    for (;;) {
        ReadStationFileAgain();
        SetColour(colours.normal);
        ClearScreen();
        if (StationCount() == 0) {
            ShowNotice(12, 25, colours.highlight, "THERE ARE NO ENTRIES TO VIEW!");
            return;
        }
        const char choice = SelectionMenu();
        if (choice == 'A') {
            ListAllStations();
            return;
        }
        if (choice != 'C' && choice != 'N' && choice != 'Q') return;
        if (!SearchStations(choice)) return;
    }
}

}  // namespace

Entry ViewStationFileCommand() {
    ViewStationFile();
    return Entry::ShowMainScreen;
}
