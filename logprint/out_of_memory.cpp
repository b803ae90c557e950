#include "logprint/out_of_memory.h"

#include "journal/journal_writer.h"
#include "net/colour_scheme.h"
#include "net/console_state.h"
#include "net/error_markers.h"
#include "net/screen_helpers.h"
#include "net/settings.h"
#include "logprint/log_sheet.h"
#include "services/console_services.h"

namespace {

void ShowStopScreen() {
    SetColour(colours.highlight, colours.border);
    ClearScreen();
    Locate(8, 10);
    PrintText("You have run out of memory and the program is about to abort.");
    NewLine();
    Locate(12, 5);
    if (previousCount > 0) {
        PrintText("START COUNT WAS ");
        PrintNumber(previousCount);
    }
    Tab(32);
    PrintText("YOUR COUNT IS ");
    PrintNumber(yourCount);
    if (previousCount > 0) {
        Tab(60);
        PrintText("TOTAL COUNT IS ");
        PrintNumber(previousCount + yourCount);
        NewLine();
    }
}

// True when the operator wants the check-ins so far on paper.
bool AskForPrintout() {
    Locate(16, 10);
    PrintText("DO YOU WISH TO PRINT OUT A COPY OF THE CHECK INS SO FAR (Y/N)?");
    NewLine();
    return AnswerKey("YN", ErrorBeep) == 'Y';
}

void PrintCheckInsSoFar() {
    AskForTopOfForm();
    ClearScreen();
    Locate(12, 15);
    PrintText("PRINTING LOG....");
    NewLine();

    PrintFirstHeading();
    // Every slot in use, continuation slots with their "+", each with its own time.
    for (int slot = 1; slot < currentSlot; ++slot) {
        SetErrorMarker(kMarkerOutOfMemoryList);
        const CheckIn& checkIn = CheckInList[slot];
        PrintLogLine(checkIn.call, checkIn.name, checkIn.qth, checkIn.time);
    }
    SetErrorMarker(kMarkerOutOfMemoryList);
    LPrintText(Repeat(79, "-"));
    LPrintNewLine();
}

void PrintCounts() {
    SetErrorMarker(kMarkerOutOfMemoryCounts);
    LPrintNewLine();
    if (previousCount > 0) {
        LPrintTab(5);
        LPrintText("START COUNT WAS ");
        LPrintNumber(previousCount);
    }
    LPrintTab(32);
    LPrintText("YOUR COUNT IS ");
    LPrintNumber(yourCount);
    if (previousCount > 0) {
        LPrintTab(60);
        LPrintText("TOTAL COUNT IS ");
        LPrintNumber(previousCount + yourCount);
        LPrintNewLine();
    }
    LPrintNewLine();
}

// With the log sheet on, only the counts are still missing on paper; without it, the
// check-ins so far and the counts are printed when the operator asks for them.
void PrintWhatIsWanted() {
    if (printLogSheet != 0) {
        // The check-ins are on paper already.
        Locate(23, 31);
        PrintText("ONE MOMENT PLEASE");
        NewLine();
        Delay(5);
    } else {
        if (!AskForPrintout()) return;
        PrintCheckInsSoFar();
    }
    PrintCounts();
}

}  // namespace

void OutOfMemoryStop() {
    EndNet();
    ShowStopScreen();
    try {
        PrintWhatIsWanted();
    } catch (const PrintingGivenUp&) {
        // The printing is given up; the stop goes on to its end.
    }
    SetColour(7, 0);
    ClearScreen();
    if (useClock != 0) Shell("TIKTAKR.COM");
    ClearScreen();
    End();
}
