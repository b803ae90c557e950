#include "logprint/log_sheet.h"

#include "console/console_state.h"
#include "console/error_markers.h"
#include "services/console_services.h"

namespace {
const std::string kRule(60, '-');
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
    if (++logLinesOnPage == 50) {
        // Counted before the header is printed, so that a header given up on the printer
        // screen cannot leave the count past 50 and stop the page headers for good.
        ++logPage;
        logLinesOnPage = 0;
        PrintPageHeader();
    }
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
    LPrintTab(10);
    LPrintText("CALL");
    LPrintTab(22);
    LPrintText("NAME");
    LPrintTab(35);
    LPrintText("LOCATION");
    LPrintTab(56);
    LPrintText("TIME");
    LPrintNewLine();
    LPrintTab(10);
    LPrintText(kRule);
    LPrintNewLine();
    LPrintNewLine();
}

void PrintCheckInLine(int slot) {
    SetErrorMarker(kMarkerCheckInLine);
    const CheckIn& checkIn = CheckInList[slot];
    PrintLogLine(BaseCall(checkIn.call), checkIn.name, checkIn.qth, Time());
}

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
    LPrintTab(10);
    LPrintText("CALL");
    LPrintTab(25);
    LPrintText("NAME");
    LPrintTab(35);
    LPrintText("LOCATION");
    LPrintTab(56);
    LPrintText("TIME");
    LPrintNewLine();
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
