#include "console/error_handler.h"

#include "net/colour_scheme.h"
#include "net/error_markers.h"
#include "net/screen_helpers.h"
#include "net/settings.h"
#include "services/printer_port.h"

std::string endingReport;

namespace {

// A printer's own trouble, which says all there is to say; "" for any other code.
std::string PrinterTrouble(int code) {
    static_assert(kPrinterTimeLimit == 5, "the words of a time-out name the printer's limit");
    switch (code) {
    case kPrinterTimeOut: return "THE PRINTER DID NOT ANSWER FOR 5 SECONDS";
    case kOutOfPaper: return "THE PRINTER IS OUT OF PAPER";
    default: return "";
    }
}

// What failed, by its place; "" for marker 0, a place not named.
std::string WhatFailed(int marker) {
    switch (marker) {
    case kMarkerLoadConfiguration: return "NET.CFG COULD NOT BE READ";
    case kMarkerCreateConfiguration: return "NET.CFG COULD NOT BE CREATED";
    case kMarkerSaveConfiguration: return "NET.CFG COULD NOT BE WRITTEN";
    case kMarkerLoadStationFile: return "NET-LOG.DAT COULD NOT BE READ";
    case kMarkerCreateStationFile: return "NET-LOG.DAT COULD NOT BE CREATED";
    case kMarkerAppendStationLine:
    case kMarkerWriteStationFile: return "NET-LOG.DAT COULD NOT BE WRITTEN";
    case kMarkerFirstHeading:
    case kMarkerCheckInLine:
    case kMarkerPageHeader:
    case kMarkerClosingBlock:
    case kMarkerOutOfMemoryList:
    case kMarkerOutOfMemoryCounts: return "THE LOG SHEET WAS NOT PRINTED";
    default: return "";
    }
}

// The failure in plain words, such as "NET-LOG.DAT COULD NOT BE WRITTEN: PERMISSION DENIED",
// for the operator who cannot tell what code 70 at marker 220 means.
std::string FailureInWords(const RunTimeError& error) {
    std::string printer = PrinterTrouble(error.code);
    if (!printer.empty()) return printer;
    std::string what = WhatFailed(error.marker);
    std::string cause = ErrorCause(error.code);
    if (what.empty() || cause.empty()) return what + cause;
    return what + ": " + cause;
}

void ShowReport(const RunTimeError& error) {
    AbandonFile();
    SetColour(colours.highlight);
    ClearScreen();
    Locate(10, 20);
    PrintText("PLEASE REPORT THE FOLLOWING TO THE AUTHOR....");
    NewLine();
    NewLine();
    Tab(20);
    PrintText("along with the circumstances surrounding the problem.");
    NewLine();
    NewLine();
    Tab(20);
    PrintText("ERROR #");
    PrintNumber(error.code);
    PrintText("at MARKER #");
    PrintNumber(error.marker);
    NewLine();
    Tab(20);
    PrintText(FailureInWords(error));
    NewLine();
}

}  // namespace

void ShowPrinterScreen(int code) {
    if (code != kDeviceFault && code != kOutOfPaper && code != kDeviceIoError) RaiseError(code);
    ClearScreen();
    SetColour(colours.highlight);
    Locate(10, 15);
    PrintText("There is an indication your printer is not on line.");
    NewLine();
    Locate(14, 18);
    PrintText("Please correct the problem and hit [ENTER] or");
    NewLine();
    Locate(16, 20);
    PrintText("hit [ESC] to abort the printer operation.");
    NewLine();
    SetColour(colours.normal);
    for (;;) {
        std::string key = NextKey();
        if (key[0] == kEnter[0]) return;
        if (key[0] == kEscape[0]) {
            printLogSheet = 0;
            throw PrintingGivenUp{};
        }
        WarningBeep();
    }
}

void ReportRunTimeError(const RunTimeError& error) {
    ShowReport(error);
    // The new start clears the screen at once; the report must stay long enough to be read.
    Delay(5);
}

namespace {

// The report of a failure after which starting again would not help: it says why the program
// ends, waits for a key so that it is read, and leaves the exit colours.
void ReportAndEnd(const RunTimeError& error, const char* why, const char* what) {
    ShowReport(error);
    endingReport = FailureInWords(error);
    NewLine();
    Tab(20);
    PrintText(why);
    NewLine();
    Tab(20);
    PrintText(what);
    NewLine();
    SetColour(colours.prompt);
    Locate(22, 24);
    PrintText("(HIT ANY KEY TO END THE PROGRAM)");
    NewLine();
    NextKey();
    SetColour(7, 0, 0);
    ClearScreen();
}

}  // namespace

void ReportRepeatedFailure(const RunTimeError& error) {
    ReportAndEnd(error, "THE SAME ERROR STOPPED THE LAST START TOO,", "SO THE PROGRAM ENDS HERE.");
}

void ReportQuitFailure(const RunTimeError& error) {
    ReportAndEnd(error, "THE PROGRAM COULD NOT QUIT CLEANLY AND ENDS HERE;",
                 "NET-LOG.DAT IS KEPT AS IT WAS ON DISK.");
}
