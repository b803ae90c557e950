#include "console/startup.h"

#include "net/colour_scheme.h"
#include "net/console_state.h"
#include "console/configuration.h"
#include "net/screen_helpers.h"
#include "net/settings.h"
#include "logprint/log_sheet.h"
#include "services/console_services.h"
#include "stations/station_format.h"

bool colourDisplay;

namespace {

constexpr double kTitleSeconds = 5;
constexpr double kSecondsPerDay = 24 * 60 * 60;

void CheckDisplay() {
    startingUp = true;
    colourDisplay = (EquipmentByte() & 48) != 48;
    if (colourDisplay) {
        UseColourScheme(1);
        SetColour(colours.normal, colours.background, colours.border);
    } else {
        UseColourScheme(3);
        colourChoice = 3;
    }
}

void ShowTitleScreen() {
    SetColour(colours.highlight, colours.border);
    ClearScreen();
    Locate(8, 29);
    PrintText("Tallyrig Program");
    NewLine();
    Locate(12, 12);
    PrintText("Written for the operators of the Varrowdale Net");
    NewLine();
    Locate(16, 29);
    PrintText("Net control for amateur radio");
    NewLine();
    Locate(24, 3);
    PrintText("VERS. 5.8");
    Tab(70);
    PrintText("Freeware");
}

// Without the warning the operator would learn of it only at the net's first new station,
// when that station is checked in but cannot be saved in the file.
void WarnOfAStationFileThatCannotBeWritten() {
    if (CanWrite(kStationFileName)) return;
    SetColour(colours.highlight + kBlink);
    Locate(25, 10);
    PrintText("NET-LOG.DAT CANNOT BE WRITTEN: NEW STATIONS WILL NOT BE SAVED");
}

// Seconds since the start time; the clock passing midnight in between is taken into account.
double SecondsSince(double startTime) {
    double elapsed = Timer() - startTime;
    return elapsed < 0 ? elapsed + kSecondsPerDay : elapsed;
}

// True when the operator asked with Escape to change a saved configuration.
bool WaitOnTitle() {
    double startTime = Timer();
    SetColour(colourChoice == 2 || colourChoice == 3 ? 15 : colours.prompt);
    if (configured != 0) {
        Locate(21, 16);
        PrintText("To change the configuration, hit the \"ESC\" key....");
        NewLine();
    }
    while (SecondsSince(startTime) < kTitleSeconds)
        if (ReadKey() == kEscape && configured != 0) return true;
    return false;
}

// Writes the answer word after the question and gives 1 for "Y", 0 for "N".
int AnswerYesOrNo() {
    bool yes = AnswerKey("YN") == 'Y';
    PrintText(yes ? "Yes" : "No");
    NewLine();
    return yes ? 1 : 0;
}

void AskColourScheme() {
    Locate(8, 3);
    PrintText("Do you wish C)olor, E)hanced color or B)lack and white (C/E/B)? ");
    switch (AnswerKey("CEB")) {
    case 'C':
        PrintText("COLOR");
        colourChoice = 1;
        break;
    case 'E':
        PrintText("Enh.Col.");
        colourChoice = 2;
        break;
    default:
        PrintText("B/W");
        colourChoice = 3;
        break;
    }
    NewLine();
}

void AskClock() {
    Locate(10, 17);
    PrintText("Do you wish to use clock on screen (Y/N)? ");
    useClock = AnswerYesOrNo();
}

void AskLogSheet() {
    Locate(12, 17);
    PrintText("Do you wish to print a log sheet (Y/N)? ");
    printLogSheet = AnswerYesOrNo();
}

void AskSortOnQuit() {
    Locate(14, 15);
    PrintText("Do you wish the NET-LOG.DAT file sorted and");
    NewLine();
    Tab(27);
    PrintText("written to disk before quiting (Y/N)? ");
    sortOnQuit = AnswerYesOrNo();
}

// True on "Y"; any key but "Y" and "N" gets the error beep and the question once more.
bool ConfirmAnswers() {
    SetColour(colours.prompt);
    for (;;) {
        Locate(18, 26);
        PrintText("IS THE ABOVE CORRECT? (Y/N)");
        NewLine();
        std::string key = UpperCase(NextKey());
        if (key == "Y") return true;
        if (key == "N") return false;
        ErrorBeep();
    }
}

void AskQuestions() {
    do {
        useClock = 0;
        printLogSheet = 0;
        sortOnQuit = 0;
        SetColour(colours.highlight, colours.background);
        ClearScreen();
        if (colourDisplay) {
            AskColourScheme();
            AskClock();
        }
        AskLogSheet();
        AskSortOnQuit();
    } while (!ConfirmAnswers());
    configured = 1;
    SaveConfiguration();
}

// A net carried on whose log sheet has its heading goes on on the same paper.
void CheckPrinter() {
    if (printLogSheet != 1 || logSheetBegun) return;
    AskForTopOfForm();
    try {
        PrintFirstHeading();
    } catch (const PrintingGivenUp&) {
        // The log sheet is off now; start-up goes on with its finish.
    }
}

void Finish() {
    SetColour(colours.normal, colours.background);
    startingUp = false;
    if (useClock != 0) Shell("TIKTAKR.COM");
    if (colourChoice == 2 || colourChoice == 3) {
        UseColourScheme(colourChoice);
        SetColour(15, colours.background, colours.border);
    }
}

}  // namespace

void RunTitleAndConfiguration() {
    CheckDisplay();
    ShowTitleScreen();
    WarnOfAStationFileThatCannotBeWritten();
    if (WaitOnTitle() || configured == 0) AskQuestions();
}

void FinishStartUp() {
    CheckPrinter();
    Finish();
}
