/*
 * Draws the main screen and turns keys into commands as a small state machine. Each step returns
 * the Entry to run next: the full drawing leads to the counts, then the emptied call field, the
 * prompt and the wait for a key. A command rejoins that chain where its return value says, so a
 * listing that covered the screen asks for the full drawing, while the previous count asks only
 * for the counts.
 */
#include "console/main_screen.h"

#include "checkin/call_entry.h"
#include "checkin/names_lookup.h"
#include "checkin/previous_count.h"
#include "checklist/delete_entry.h"
#include "checklist/drop.h"
#include "checklist/edit_entry.h"
#include "checklist/find_station.h"
#include "checklist/list_entries.h"
#include "checklist/list_traffic.h"
#include "console/quit.h"
#include "logprint/out_of_memory.h"
#include "net/colour_scheme.h"
#include "net/console_state.h"
#include "net/screen_helpers.h"
#include "notepad/note_pad.h"
#include "services/console_services.h"
#include "stationtools/sort_command.h"
#include "stationtools/station_editor.h"
#include "stationtools/station_viewer.h"

namespace {

Entry ShowMainScreen() {
    const double freeSpace = FreeStringSpace();
    ClearScreen();
    Tab(3);
    SetColour(colours.highlight);
    PrintText("MENU - (Alt Keys - ");
    SetColour(colours.prompt);
    PrintText("except [ENTER]");
    SetColour(colours.highlight);
    PrintText(")");
    NewLine();

    SetColour(colours.normal);
    Tab(44);
    PrintText("M = MEMORY");
    Tab(63);
    PrintText("P = NOTE PAD");
    NewLine();

    Locate(25, 2);
    SetColour(colours.title);
    PrintText("TALLYRIG");
    Tab(71);
    PrintText("Vers. 5.8");

    if (showFreeSpace) {
        // The request is used up here, so Alt-M shows the figure for one drawing only.
        showFreeSpace = false;
        SetColour(colours.highlight);
        Locate(25, 30);
        PrintText("FREE SPACE = ");
        PrintNumber(freeSpace);
        PrintText("bytes");
    }

    // Both tests are strict: 1000 shows nothing, 500 only warns, and 499 warns and then calls
    // OutOfMemoryStop.
    if (freeSpace < 1000) {
        SetColour(colours.highlight + kBlink, colours.background);
        Locate(24, 22);
        PrintText("You are nearing the limit of free String Space");
        if (freeSpace < 500) OutOfMemoryStop();
    }

    // The footer left the cursor near the bottom, so the menu must be placed again before its
    // remaining rows follow by NewLine.
    Locate(3, 1);
    SetColour(colours.prompt);
    Tab(3);
    PrintText("ENTER = END LIST");
    SetColour(colours.normal);
    Tab(22);
    PrintText("F = FIND CITY");
    Tab(44);
    PrintText("E = EDIT ENTRY");
    Tab(63);
    PrintText("N = EDIT NET-LOG");
    NewLine();

    Tab(3);
    PrintText("T = LIST TRAFFIC");
    Tab(22);
    PrintText("C = FIND CALL");
    Tab(44);
    PrintText("X = DELETE ENTRY");
    Tab(63);
    PrintText("V = VIEW NET-LOG");
    NewLine();

    Tab(3);
    PrintText("L = LIST ENTRIES");
    Tab(22);
    PrintText("D = DROP (CALL/TFC)");
    Tab(44);
    PrintText("Q = QUIT");
    Tab(63);
    PrintText("S = SORT NET-LOG");
    NewLine();

    SetColour(colours.highlight);
    PrintText("------");
    Tab(75);
    PrintText("------");
    Locate(6, 8);
    SetColour(colours.title);
    PrintText("Use ");
    SetColour(colours.highlight);
    PrintText("F1");
    SetColour(colours.title);
    PrintText(" for NAMES in NET-LOG file or ");
    SetColour(colours.highlight);
    PrintText("F2");
    SetColour(colours.title);
    PrintText(" to enter the PREVIOUS COUNT");
    NewLine();

    SetColour(colours.prompt);
    Locate(8, 10);
    PrintText("THIS IS A SCRATCH PAD AREA FOR THE CALL CHECK-IN LIST.");
    NewLine();
    return Entry::ShowCounts;
}

// A count with its label, on columns up to lastColumn blanked first, so that no digit of a
// longer count shown before is left behind.
void ShowCount(int column, const char* label, double count, int lastColumn) {
    SetColour(colours.title);
    // Both end columns count: 35 to 60 blanks 26 columns and stops short of the total, which
    // starts on 61.
    Blanks(23, column, lastColumn - column + 1);
    Locate(23, column);
    PrintText(label);
    SetColour(colours.highlight);
    PrintNumber(count);
    NewLine();
}

Entry ShowCounts() {
    // Without a previous count the total would equal YOUR COUNT, so only the middle figure is
    // drawn.
    if (previousCount != 0) ShowCount(4, "PREVIOUS COUNT: ", previousCount, 34);
    ShowCount(35, "YOUR COUNT: ", yourCount, 60);
    if (previousCount != 0) ShowCount(61, "TOTAL COUNT: ", previousCount + yourCount, 79);
    return Entry::ResetCallField;
}

Entry ResetCallField() {
    ClearCallField();
    return Entry::ShowCallPrompt;
}

Entry ShowMemory() {
    showFreeSpace = true;
    return Entry::ShowMainScreen;
}

// F1 and F2 hand back an empty call field with the cursor before it.
void ClearCallFieldRow() {
    ClearCallField();
    Blanks(10 + scratchRow, 36, 15);
    Locate(10 + scratchRow, 30);
}

Entry NamesLookUpCommand() {
    ListStationsByCall();
    ClearCallFieldRow();
    return Entry::ShowMainScreen;
}

Entry PreviousCountCommand() {
    AskPreviousCount();
    ClearCallFieldRow();
    return Entry::ShowCounts;
}

using Command = Entry (*)();

// One row of the table that WaitForKey searches by scan code. The command's return value becomes
// the next step of the loop. The menu text is drawn separately, so a new key needs a change in
// both places.
struct CommandKey {
    int scanCode;
    Command command;
};

// clang-format off
const CommandKey kCommands[] = {
    {kF2, PreviousCountCommand},
    {kAltW, QuitNow},
    {kF1, NamesLookUpCommand},
    {kAltQ, AskQuit},
    {kAltL, ListCheckIns},
    {kAltM, ShowMemory},
    {kAltT, ListTraffic},
    {kAltF, FindCity},
    {kAltC, FindCall},
    {kAltD, DropCallOrTraffic},
    {kAltE, EditCheckIn},
    {kAltN, EditStationFileCommand},
    {kAltP, NotePadCommand},
    {kAltV, ViewStationFileCommand},
    {kAltX, DeleteCheckIn},
    {kAltS, SortCommand},
};
// clang-format on

Entry UnknownCommandKey() {
    WarningBeep();
    ClearCallField();
    // The prompt starts on column 24 and takes 12 characters, so the field begins on 36. Only the
    // field is blanked; the prompt stays, which is why the next step can be WaitForKey with no
    // redrawing.
    Blanks(10 + scratchRow, 36, 30);
    Locate(10 + scratchRow, 36);
    return Entry::WaitForKey;
}

Entry WaitForKey() {
    std::string key = UpperCase(NextKey());
    bool fieldEmpty = CallField().empty();
    // Commands answer only while the call field is empty. Once a character is typed, every key
    // goes to EnterCallKey, so an Alt key cannot start a command over a half-typed call.
    if (fieldEmpty && IsExtendedKey(key)) {
        for (const CommandKey& entry : kCommands)
            if (entry.scanCode == ScanCode(key)) return entry.command();
        return UnknownCommandKey();
    }
    if (fieldEmpty && key == "\x11") return QuitNow();  // Ctrl-Q
    return EnterCallKey(key);
}

Entry ShowCallPrompt() {
    SetColour(colours.prompt);
    Locate(10 + scratchRow, 24);
    PrintText("ENTER CALL? ");
    SetColour(colours.highlight);
    PrintText(CallField());
    SetColour(colours.highlight + kBlink);
    PrintText("_");
    return Entry::WaitForKey;
}

}  // namespace

void RunMainScreen() {
    Entry entry = Entry::ShowMainScreen;
    // An Entry without a case here would leave the variable unchanged and loop forever, so a new
    // value needs its own case.
    for (;;) {
        switch (entry) {
        case Entry::ShowMainScreen: entry = ShowMainScreen(); break;
        case Entry::ShowCounts: entry = ShowCounts(); break;
        case Entry::ResetCallField: entry = ResetCallField(); break;
        case Entry::ShowCallPrompt: entry = ShowCallPrompt(); break;
        case Entry::WaitForKey: entry = WaitForKey(); break;
        }
    }
}
