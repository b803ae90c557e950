#include "console/error_handler.h"

#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "net/settings.h"

namespace {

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
