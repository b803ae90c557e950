/*
 * Prints the net's log on paper in fixed columns, working from the list's slots and the console's
 * counts. The first heading opens the sheet, check-in lines follow, and PrintLogLine adds a page
 * header itself whenever LogLinePrinted says one is due. The closing block ends the sheet with the
 * counts. PrintLogLine sets no error marker of its own, so it runs under its caller's.
 */
#include "logprint/log_sheet.h"

#include "net/colour_scheme.h"
#include "net/console_state.h"
#include "net/error_markers.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"

namespace {

// Sixty dashes: printed from column 10, the rule reaches column 69.
const std::string kRule(60, '-');

// The first page has NAME at column 22, the later pages at column 25.
void PrintColumnHeadings(int nameColumn) {
    LPrintTab(10);
    LPrintText("CALL");
    LPrintTab(nameColumn);
    LPrintText("NAME");
    LPrintTab(35);
    LPrintText("LOCATION");
    LPrintTab(56);
    LPrintText("TIME");
    LPrintNewLine();
}

}  // namespace

// The name and time columns of the check-in lines differ from the headings'.
void PrintLogLine(const std::string& call, const std::string& name, const std::string& qth,
                  const std::string& time) {
    LPrintTab(10);
    LPrintText(call);
    LPrintTab(20);
    LPrintText(name);
    LPrintTab(35);
    LPrintText(qth);
    LPrintTab(55);
    LPrintText(time);
    LPrintNewLine();
    // Counted before the header is printed, so that a header given up on the printer screen
    // cannot leave the count past 50 and stop the page headers for good.
    if (LogLinePrinted(call, name, qth, time)) PrintPageHeader();
}

void AskForTopOfForm() {
    ClearScreen();
    Locate(12, 10);
    WarningBeep();
    SetColour(colours.highlight);
    PrintText("Be sure the printer is set at TOP OF FORM and turned on!!!");
    NewLine();
    SetColour(colours.prompt);
    Locate(22, 27);
    PrintText("(HIT ANY KEY TO CONTINUE)");
    NewLine();
    NextKey();
}

void PrintFirstHeading() {
    SetErrorMarker(kMarkerFirstHeading);
    LPrintTab(10);
    LPrintText("   This is a NET LOG for ");
    LPrintText(Date());
    LPrintText(" commencing at ");
    LPrintText(Time());
    LPrintNewLine();
    LPrintNewLine();
    PrintColumnHeadings(22);
    LPrintTab(10);
    LPrintText(kRule);
    LPrintNewLine();
    LPrintNewLine();
    LogSheetHeadingPrinted();
    LogSheetPrintedTo(PrintedLength());
}

// The time printed is the clock's now, not the slot's own, and BaseCall takes off a final "+", so
// a further slot prints under the plain call.
void PrintCheckInLine(int slot) {
    SetErrorMarker(kMarkerCheckInLine);
    const CheckIn& checkIn = CheckInList[slot];
    PrintLogLine(BaseCall(checkIn.call), checkIn.name, checkIn.qth, Time());
    // PrintLogLine may have added a page header, so the length is taken only after it.
    LogSheetPrintedTo(PrintedLength());
}

// The marker still names the page header on return, so a caller with more to print sets its own
// again, as the out-of-memory list does before each line.
void PrintPageHeader() {
    SetErrorMarker(kMarkerPageHeader);
    LPrintText(Chr(12));
    LPrintNewLine();
    LPrintTab(37);
    LPrintText("Page ");
    LPrintNumber(logPage);
    LPrintNewLine();
    LPrintNewLine();
    LPrintNewLine();
    PrintColumnHeadings(25);
    // No tab here: unlike the first heading's rule, this one starts at the left margin.
    LPrintText(kRule);
    LPrintNewLine();
    LPrintNewLine();
}

void PrintClosingBlock() {
    SetErrorMarker(kMarkerClosingBlock);
    LPrintNewLine();
    LPrintTab(10);
    LPrintText(kRule);
    LPrintNewLine();
    if (previousCount > 0) {
        LPrintTab(30);
        LPrintText("PREVIOUS COUNT WAS");
        LPrintNumber(previousCount);
        LPrintNewLine();
    }
    LPrintTab(30);
    LPrintText("MY COUNT WAS");
    LPrintNumber(yourCount);
    if (previousCount > 0) {
        LPrintTab(30);
        LPrintText("TOTAL COUNT WAS");
        LPrintNumber(previousCount + yourCount);
        LPrintNewLine();
    }
    // Without a previous count this ends the MY COUNT line itself; with one, it leaves a blank
    // line.
    LPrintNewLine();
    LPrintTab(10);
    LPrintText("This LOG SHEET is terminated on ");
    LPrintText(Date());
    LPrintText(" at ");
    LPrintText(Time());
    LPrintNewLine();
    LPrintText(Chr(12));
    LPrintNewLine();
}
