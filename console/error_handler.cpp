#include "console/error_handler.h"

#include "console/colour_scheme.h"

void ReportRunTimeError(const RunTimeError& error) {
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
