/*
 * Runs the station editor's menu as a loop and holds the notices and the exit its routines share.
 * Each pass brings the copy in memory up to date, shows the menu and hands one key to a routine,
 * whose EditorExit decides between another pass and the main screen. A routine that refuses or
 * fails shows its notice first, then leaves through LeaveForMainScreen.
 */
#include "stationtools/station_editor.h"

#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"
#include "stationtools/station_editing.h"
#include "stationtools/station_file.h"

namespace {

void ShowMenu() {
    SetColour(colours.highlight, colours.border);
    ClearScreen();
    Locate(12, 11);
    // Plain text and key letters must alternate, starting with plain text, since the loop below
    // only flips the colour at each piece.
    const char* pieces[] = {"DO YOU WISH TO ",     "E", ")DIT, ", "A", ")DD, ", "D",
                            ")ELETE AN ENTRY OR ", "R", ")ETURN?"};
    bool keyLetter = false;
    for (const char* piece : pieces) {
        SetColour(keyLetter ? colours.prompt : colours.highlight);
        PrintText(piece);
        keyLetter = !keyLetter;
    }
    NewLine();
}

}  // namespace

// Returns the exit as well, so that a routine can restore the colours and leave in one statement.
EditorExit LeaveForMainScreen() {
    SetColour(colours.normal, colours.background);
    return EditorExit::toMainScreen;
}

void ShowAlreadyExists(const std::string& call) {
    ClearScreen();
    ShowNotice(12, 28, colours.highlight, call + " ALREADY EXISTS!", ErrorBeep);
}

void ShowNoLongerOnFile(const std::string& call) {
    ClearScreen();
    ShowNotice(12, 14, colours.highlight, call + " HAS CHANGED IN NET-LOG.DAT - NOTHING WRITTEN!",
               ErrorBeep);
}

// Only reports: the caller must already have put the record back in memory.
EditorExit RefuseUnwritten(int failure) {
    ClearScreen();
    ShowNotice(12, 6, colours.highlight,
               "NET-LOG.DAT COULD NOT BE WRITTEN: " + ErrorCause(failure) + " - NOTHING CHANGED!",
               ErrorBeep);
    return LeaveForMainScreen();
}

Entry EditStationFileCommand() {
    for (;;) {
        // Comes before the count, so that records added or removed by another program decide
        // whether there is anything to edit.
        ReadStationFileAgain();
        ClearScreen();
        if (StationCount() == 0) {
            ShowNotice(12, 25, colours.highlight, "THERE ARE NO ENTRIES TO EDIT!");
            // After the last record was deleted the menu's colours are still set.
            LeaveForMainScreen();
            return Entry::ShowMainScreen;
        }
        ShowMenu();
        EditorExit exit;
        switch (AnswerKey("EADR\r\x1b")) {
        case 'E': exit = EditStation(); break;
        case 'A': exit = AddStation(); break;
        case 'D': exit = DeleteStation(); break;
        // R, Enter and Escape all end here.
        default: exit = LeaveForMainScreen(); break;
        }
        if (exit == EditorExit::toMainScreen) return Entry::ShowMainScreen;
    }
}
