// Failures and how the console gets round them: the printer screen at each place the log
// sheet is printed, the out-of-memory stop, the error report with its restart, and the end
// of a failure that comes back at every start.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "console/error_handler.h"
#include "harness/list_fixture.h"
#include "harness/scenario.h"
#include "logprint/log_sheet.h"
#include "net/colour_scheme.h"
#include "net/console_state.h"
#include "net/settings.h"
#include "services/console_services.h"
#include "stationtools/station_file.h"

namespace {

constexpr int kBlack = 0, kBlue = 1, kCyan = 3, kRed = 4, kGrey = 7, kYellow = 14, kWhite = 15;

const std::string kLogSheetOn = " 1 \r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n";
const std::string kLogSheetOff = " 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n";

std::string Blanks(int n) { return std::string(n, ' '); }

bool OnMainScreen(const Scenario& s) { return s.text(1, 3, 19) == "MENU - (Alt Keys - "; }

void ExpectPrinterScreen(const Scenario& s) {
    s.expectRow(10, 15, "There is an indication your printer is not on line.");
    s.expectRow(14, 18, "Please correct the problem and hit [ENTER] or");
    s.expectRow(16, 20, "hit [ESC] to abort the printer operation.");
}

std::string ReportRow(int code, int marker) {
    std::string text = "ERROR #" + NumberText(code) + "at MARKER #" + NumberText(marker);
    return Blanks(19) + text + Blanks(80 - 19 - Len(text));
}

void ExpectReport(const ScreenBuffer& screen, int code, int marker) {
    EXPECT_EQ(RowOf(screen, 10),
              Blanks(19) + "PLEASE REPORT THE FOLLOWING TO THE AUTHOR...." + Blanks(16));
    EXPECT_EQ(RowOf(screen, 12).substr(19, 53),
              "along with the circumstances surrounding the problem.");
    EXPECT_EQ(RowOf(screen, 14), ReportRow(code, marker));
}

// ---- The first heading at start-up -----------------------------------------------------

TEST(PrinterTrouble, AtTheFirstHeadingEnterPrintsTheLineAgain) {
    Scenario s;
    s.writeFile("NET.CFG", kLogSheetOn);
    s.device.printer.FailAt(3, 27);
    s.startAtTitle().passTitle().type(" ");
    ExpectPrinterScreen(s);
    s.expectColour(10, 15, kYellow, kRed);
    s.takeSounds();
    // Only Enter and Escape are taken; everything else beeps.
    for (const std::string& key : {std::string("Y"), std::string(" "), ExtendedKey(45),
                                   ExtendedKey(59), std::string("\x11")}) {
        s.key(key);
        EXPECT_EQ(s.takeSounds(), kWarningBeep);
    }
    ExpectPrinterScreen(s);
    s.enter();
    EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
    EXPECT_EQ(s.device.printer.linesSent, 5);
    EXPECT_EQ(s.device.printer.bytes.find("CALL"), s.device.printer.bytes.rfind("CALL"));
    EXPECT_EQ(printLogSheet, 1);
}

TEST(PrinterTrouble, AtTheFirstHeadingEscapeFinishesStartUpWithoutTheLogSheet) {
    for (int equipment : {0x20, 0x30}) {
        Scenario s;
        s.device.equipmentByte = equipment;
        s.writeFile("NET.CFG", kLogSheetOn);
        s.device.printer.FailAt(2, 57);
        s.startAtTitle().passTitle().type(" ");
        ExpectPrinterScreen(s);
        s.escape();
        EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
        EXPECT_EQ(printLogSheet, 0);
        EXPECT_FALSE(startingUp);
        EXPECT_EQ(s.device.printer.linesSent, 1);  // the rest of the heading is not printed
        if (equipment == 0x20) {
            s.expectColour(2, 44, kCyan, kBlue);
        } else {
            s.expectColour(2, 44, kGrey, kBlack);
        }
        // Nothing more is printed for the rest of the run, the closing block included.
        s.alt('W');
        EXPECT_EQ(s.device.printer.linesSent, 1);
        EXPECT_EQ(s.fileBytes("NET.CFG"), kLogSheetOn);
    }
}

// ---- A check-in's line --------------------------------------------------------------------

// What a check-in does around its log line: the printing may be given up, and the check-in
// goes on either way.
void LogOneCheckIn() {
    SetPrinterTroubleHandler(ShowPrinterScreen);
    UseColourScheme(1);
    StartConsoleState();
    printLogSheet = 1;
    PutOnList({{"QQ1AB", "ANNA", "NORTHTOWN", "", "19:30:00", ""}});
    try {
        PrintCheckInLine(1);
    } catch (const PrintingGivenUp&) {
    }
    Locate(1, 1);
    PrintText("NEXT CHECK-IN");
    while (ReadKey().empty()) {
    }
}

TEST(PrinterTrouble, AtACheckInLine) {
    const std::string line = Blanks(9) + "QQ1AB" + Blanks(5) + "ANNA" + Blanks(11) + "NORTHTOWN" +
                             Blanks(11) + "19:30:00\r\n";
    for (bool retry : {true, false}) {
        Scenario s;
        s.device.printer.FailAt(1, 27);
        s.startProgram(LogOneCheckIn);
        ExpectPrinterScreen(s);
        s.key(retry ? kEnter : kEscape);
        s.expectRow(1, 1, "NEXT CHECK-IN");
        EXPECT_EQ(s.device.printer.bytes, retry ? line : "");
        EXPECT_EQ(printLogSheet, retry ? 1 : 0);
        EXPECT_EQ(logLinesOnPage, retry ? 1 : 0);
    }
}

TEST(PrinterTrouble, ATimeOutIsNoPrinterTroubleButARunTimeError) {
    Scenario s;
    s.device.printer.FailAt(1, 24);
    s.startProgram([] {
        try {
            LogOneCheckIn();
        } catch (const RunTimeError& error) {
            EXPECT_EQ(error.code, 24);
            EXPECT_EQ(error.marker, 310);
            PrintText("REPORTED");
        }
    });
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(s.text(1, 1, 8), "REPORTED");
}

// ---- The out-of-memory stop ----------------------------------------------------------------

// On the main screen, a net under way: QQ1AB with three traffic items, QQ2CD with none. The
// next drawing of the main screen finds too little memory.
void RunOutOfMemory(Scenario& s, double previous = 0) {
    PutOnList({{"QQ1AB", "ANNA", "NORTHTOWN", "T1", "19:31:00", ""},
               {"QQ1AB+", "ANNA", "NORTHTOWN", "T2", "19:31:10", ""},
               {"QQ1AB+", "ANNA", "NORTHTOWN", "T3", "19:31:20", ""},
               {"QQ2CD", "BOB", "SOUTHTOWN", "", "19:32:00", ""}});
    SetPreviousCount(previous);
    s.device.freeSpace = 499;
    s.alt('M');
}

std::string SlotLine(const std::string& call, const std::string& name, const std::string& qth,
                     const std::string& time) {
    return Blanks(9) + call + Blanks(10 - Len(call)) + name + Blanks(15 - Len(name)) + qth +
           Blanks(20 - Len(qth)) + time + "\r\n";
}

TEST(OutOfMemory, TheStopScreenShowsTheCounts) {
    Scenario s;
    RunOutOfMemory(s.start(), 12);
    s.expectRow(8, 10, "You have run out of memory and the program is about to abort.");
    s.expectColour(8, 10, kYellow, kRed);
    s.expectRow(12, 5, "START COUNT WAS  12 ");
    s.expectRow(12, 32, "YOUR COUNT IS  2 ");
    s.expectRow(12, 60, "TOTAL COUNT IS  14 ");
    s.expectRow(16, 10, "DO YOU WISH TO PRINT OUT A COPY OF THE CHECK INS SO FAR (Y/N)?");
    s.type("X");
    EXPECT_EQ(s.takeSounds(), kErrorBeep);
    s.type("n");
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(s.exitStatus, 0);
    EXPECT_EQ(s.device.printer.attempts, 0);
    s.expectColour(12, 40, kGrey, kBlack);
    EXPECT_EQ(s.row(12), Blanks(80));
}

TEST(OutOfMemory, YesPrintsEverySlotInUseAndTheCounts) {
    Scenario s;
    RunOutOfMemory(s.start());
    EXPECT_EQ(s.text(12, 1, 31), Blanks(31));  // no start count without a previous count
    s.expectRow(12, 32, "YOUR COUNT IS  2 ");
    s.type("Y");
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.expectRow(12, 10, "Be sure the printer is set at TOP OF FORM and turned on!!!");
    s.expectRow(22, 27, "(HIT ANY KEY TO CONTINUE)");
    EXPECT_EQ(s.device.printer.attempts, 0);
    s.type(" ");
    EXPECT_TRUE(s.ended());
    const std::string& printed = s.device.printer.bytes;
    const std::string list = SlotLine("QQ1AB", "ANNA", "NORTHTOWN", "19:31:00") +
                             SlotLine("QQ1AB+", "ANNA", "NORTHTOWN", "19:31:10") +
                             SlotLine("QQ1AB+", "ANNA", "NORTHTOWN", "19:31:20") +
                             SlotLine("QQ2CD", "BOB", "SOUTHTOWN", "19:32:00") +
                             std::string(79, '-') + "\r\n";
    const std::string counts = "\r\n" + Blanks(31) + "YOUR COUNT IS  2 \r\n";
    ASSERT_GT(printed.size(), list.size() + counts.size());
    EXPECT_EQ(printed.substr(0, 34), Blanks(9) + "   This is a NET LOG for ");
    EXPECT_EQ(printed.substr(printed.size() - list.size() - counts.size()), list + counts);
    EXPECT_EQ(printed.find('\f'), std::string::npos);
}

TEST(OutOfMemory, WithTheLogSheetOnOnlyTheCountsArePrinted) {
    Scenario s;
    s.writeFile("NET.CFG", kLogSheetOn);
    s.start().type(" ");
    s.device.printer.bytes.clear();
    RunOutOfMemory(s, 12);
    EXPECT_TRUE(s.ended());
    ASSERT_FALSE(s.device.pauseScreens.empty());
    EXPECT_EQ(RowOf(s.pauseScreen(), 23).substr(30, 17), "ONE MOMENT PLEASE");
    EXPECT_EQ(s.device.clock.sleeps.back(), 5);
    EXPECT_EQ(s.device.printer.bytes, "\r\n" + Blanks(4) + "START COUNT WAS  12 " + Blanks(7) +
                                          "YOUR COUNT IS  2 " + Blanks(11) +
                                          "TOTAL COUNT IS  14 \r\n\r\n");
}

TEST(OutOfMemory, PrinterTroubleInThePrintout) {
    for (bool retry : {true, false}) {
        Scenario s;
        s.writeFile("NET.CFG", " 1 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n");  // with the clock
        s.start();
        RunOutOfMemory(s);
        s.device.shellCommands.clear();
        s.device.printer.FailAt(7, 27);  // the second slot
        s.type("Y").type(" ");
        ExpectPrinterScreen(s);
        s.key(retry ? kEnter : kEscape);
        EXPECT_TRUE(s.ended());
        const std::string& printed = s.device.printer.bytes;
        EXPECT_EQ(printed.find("QQ1AB+") != std::string::npos, retry);
        EXPECT_EQ(printed.find("YOUR COUNT IS") != std::string::npos, retry);
        EXPECT_EQ(s.device.shellCommands, std::vector<std::string>{"TIKTAKR.COM"});
        s.expectColour(12, 40, kGrey, kBlack);
    }
}

// ---- The marker of each place ---------------------------------------------------------------

// Runs one operation of the console as the program would at that place, reporting a
// failure on the report screen as the program does.
void ReportFailureOf(Scenario& s, std::function<void()> operation) {
    s.startProgram([operation] {
        SetPrinterTroubleHandler(ShowPrinterScreen);
        UseColourScheme(1);
        StartConsoleState();
        try {
            operation();
        } catch (const RunTimeError& error) {
            ReportRunTimeError(error);
        }
    });
}

// The places whose failures the other tests do not report: each must name its own marker,
// not the one of the place before it.
TEST(RunTimeErrors, EachPlaceReportsItsOwnMarker) {
    // A current directory that is gone: nothing can be created in it.
    auto noDirectory = [](Scenario& s) { std::filesystem::remove(s.directory); };
    const struct {
        const char* place;
        int code, marker;
        std::function<void(Scenario&)> fail;
    } places[] = {
        {"creating a missing NET.CFG", 53, 110,
         [&](Scenario& s) {
             noDirectory(s);
             s.startAtTitle();
         }},
        {"creating a missing NET-LOG.DAT", 53, 210,
         [&](Scenario& s) {
             noDirectory(s);
             ReportFailureOf(s, LoadStationFile);
         }},
        {"adding a new station's line", 57, 220,
         [](Scenario& s) {
             s.start().type("QQ5NEW").enter().enter().enter().type("dan").enter().type("lake");
             InjectWriteFailure(0, EIO);
             s.enter();
             InjectWriteFailure(-1, 0);
         }},
        {"a page header", 24, 320,
         [](Scenario& s) {
             s.device.printer.FailAt(2, 24);
             ReportFailureOf(s, [] {
                 printLogSheet = 1;
                 for (int line = 1; line <= 49; ++line) LogLinePrinted("", "", "", "");
                 PutOnList({{"QQ1AB", "ANNA", "NORTHTOWN", "", "19:30:00", ""}});
                 PrintCheckInLine(1);
             });
         }},
        {"the check-ins at the out-of-memory stop", 24, 340,
         [](Scenario& s) {
             RunOutOfMemory(s.start());
             s.device.printer.FailAt(7, 24);  // the second slot
             s.type("Y").type(" ");
         }},
        {"the counts at the out-of-memory stop", 24, 350,
         [](Scenario& s) {
             RunOutOfMemory(s.start());
             s.device.printer.FailAt(11, 24);  // the line before the counts
             s.type("Y").type(" ");
         }},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.place);
        Scenario s;
        place.fail(s);
        ASSERT_FALSE(s.device.pauseScreens.empty()) << "no report";
        ExpectReport(s.pauseScreen(0), place.code, place.marker);
    }
}

// ---- The failure in plain words --------------------------------------------------------------

// Every code and every place the README lists: under its numbers the report says what failed
// and why, in the report's colours.
TEST(RunTimeErrors, TheReportSaysInPlainWordsWhatFailed) {
    const struct {
        int code, marker;
        std::string words;
    } failures[] = {
        {70, 220, "NET-LOG.DAT COULD NOT BE WRITTEN: PERMISSION DENIED"},
        {61, 230, "NET-LOG.DAT COULD NOT BE WRITTEN: THE DISK IS FULL"},
        {75, 200, "NET-LOG.DAT COULD NOT BE READ: IT IS NOT A PLAIN FILE"},
        {53, 210, "NET-LOG.DAT COULD NOT BE CREATED: NO SUCH FILE OR DIRECTORY"},
        {76, 100, "NET.CFG COULD NOT BE READ: PATH NOT FOUND"},
        {67, 110, "NET.CFG COULD NOT BE CREATED: TOO MANY FILES ARE OPEN"},
        {64, 120, "NET.CFG COULD NOT BE WRITTEN: THE FILE NAME IS NOT VALID"},
        {24, 300, "THE PRINTER DID NOT ANSWER FOR 5 SECONDS"},
        {24, 310, "THE PRINTER DID NOT ANSWER FOR 5 SECONDS"},
        {27, 320, "THE PRINTER IS OUT OF PAPER"},
        {57, 330, "THE LOG SHEET WAS NOT PRINTED: INPUT/OUTPUT ERROR"},
        {7, 340, "THE LOG SHEET WAS NOT PRINTED: OUT OF MEMORY"},
        {24, 350, "THE PRINTER DID NOT ANSWER FOR 5 SECONDS"},
        {52, 0, "THE FILE WAS NOT OPEN"},
        {54, 230, "NET-LOG.DAT COULD NOT BE WRITTEN: WRONG FILE MODE"},
        {57, 0, "INPUT/OUTPUT ERROR"},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.words);
        Scenario s;
        ReportFailureOf(s, [&] { throw RunTimeError{failure.code, failure.marker}; });
        ASSERT_FALSE(s.device.pauseScreens.empty()) << "no report";
        const ScreenBuffer& report = s.pauseScreen(0);
        ExpectReport(report, failure.code, failure.marker);
        EXPECT_EQ(RowOf(report, 15), Blanks(19) + failure.words + Blanks(61 - Len(failure.words)));
        const Cell& words = report.cells[14][19];
        EXPECT_EQ(words.fg, kYellow);
        EXPECT_EQ(words.bg, report.cells[13][19].bg);
    }
}

// Whatever the code and the place, the words stay on their row.
TEST(RunTimeErrors, ThePlainWordsOfEveryFailureFitTheirRow) {
    for (int code : {7, 24, 27, 52, 53, 54, 57, 61, 64, 67, 70, 75, 76})
        for (int marker : {0, 100, 110, 120, 200, 210, 220, 230, 300, 310, 320, 330, 340, 350}) {
            SCOPED_TRACE(testing::Message() << code << " at " << marker);
            Scenario s;
            ReportFailureOf(s, [&] { throw RunTimeError{code, marker}; });
            ASSERT_FALSE(s.device.pauseScreens.empty()) << "no report";
            const ScreenBuffer& report = s.pauseScreen(0);
            EXPECT_NE(RowOf(report, 15), Blanks(80));
            EXPECT_EQ(RowOf(report, 15).back(), ' ');
            EXPECT_EQ(RowOf(report, 16), Blanks(80));
        }
}

// ---- The report and the restart ----------------------------------------------------------

TEST(RunTimeErrors, ATimeOutIsReportedAndTheProgramStartsAgainWithTheNetCarriedOn) {
    Scenario s;
    s.writeFile("NET.CFG", kLogSheetOn);
    s.stationFile({"QQ1ABC,ANNA,NORTHTOWN", "QQ2DEF,BERT,SOUTHTOWN"});
    s.start().type(" ");
    s.f2().type("5").enter();
    // The same failure twice in a row: each run reached the main screen, so each restarts.
    for (const char* call : {"ABC", "DEF"}) {
        s.device.printer.FailAt(s.device.printer.linesSent + 1, 24);
        s.type(call).enter().enter().enter().enter();  // the check-in's log line
        ExpectReport(s.pauseScreen(), 24, 310);
        EXPECT_EQ(s.device.clock.sleeps.back(), 5);
        EXPECT_FALSE(s.ended());
        s.expectRow(8, 29, "Tallyrig Program");
        // The check-in was confirmed when its line failed: its traffic is asked for again,
        // with no second heading and no second TOP OF FORM.
        s.passTitle().continueNet('Y');
        s.expectRow(8, 20, "WHAT IS THE TRAFFIC? (IF NONE - PRESS ENTER)");
        const size_t printed = s.device.printer.bytes.size();
        s.enter();
        EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
        EXPECT_EQ(s.device.printer.bytes.find("NET LOG", printed), std::string::npos);
        EXPECT_EQ(previousCount, 5);
        EXPECT_FALSE(quitting);
        EXPECT_EQ(printLogSheet, 1);
    }
    s.expectRow(23, 35, "YOUR COUNT:  2 ");
    EXPECT_EQ(logLinesOnPage, 2);
}

TEST(RunTimeErrors, AFailureAtEveryStartEndsTheProgram) {
    Scenario s;
    s.writeFile("NET.CFG", kLogSheetOn);
    s.device.printer.FailAt(1, 24, 1000);
    s.startAtTitle().passTitle().type(" ");
    ExpectReport(s.pauseScreen(), 24, 300);
    s.passTitle().type(" ");
    // The second time the report stays until a key, and the program ends.
    ExpectReport(Screen(), 24, 300);
    s.expectRow(15, 20, "THE PRINTER DID NOT ANSWER FOR 5 SECONDS");
    s.expectRow(17, 20, "THE SAME ERROR STOPPED THE LAST START TOO,");
    s.expectRow(18, 20, "SO THE PROGRAM ENDS HERE.");
    s.expectRow(22, 24, "(HIT ANY KEY TO END THE PROGRAM)");
    EXPECT_FALSE(s.ended());
    s.type(" ");
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(s.exitStatus, 1);
    // The same words for the terminal the program hands back.
    EXPECT_EQ(endingReport, "THE PRINTER DID NOT ANSWER FOR 5 SECONDS");
    EXPECT_EQ(s.row(14), Blanks(80));
    s.expectColour(14, 1, kGrey, kBlack);
    EXPECT_EQ(s.device.border, kBlack);
}

TEST(RunTimeErrors, AFileThatCannotBeReadEndsTheProgramAfterTwoStarts) {
    const struct {
        const char* name;
        int marker;
    } files[] = {{"NET.CFG", 100}, {"NET-LOG.DAT", 200}};
    for (const auto& file : files) {
        Scenario s;
        s.writeFile("NET.CFG", kLogSheetOff);
        std::filesystem::remove(file.name);
        std::filesystem::create_directory(file.name);
        s.startAtTitle();
        ASSERT_FALSE(s.device.pauseScreens.empty()) << file.name;
        ExpectReport(s.pauseScreen(), 75, file.marker);
        ExpectReport(Screen(), 75, file.marker);
        s.type(" ");
        EXPECT_EQ(s.exitStatus, 1) << file.name;
        EXPECT_EQ(s.device.pauseScreens.size(), 1u);
    }
}

// The same code at another place is another failure: the console starts again. Here NET.CFG
// cannot be read, and while its report is up the operator mends it, but NET-LOG.DAT cannot
// be read either.
TEST(RunTimeErrors, TheSameCodeAtAnotherPlaceStartsAgain) {
    Scenario s;
    std::filesystem::create_directory("NET.CFG");
    auto recordPause = s.device.clock.onSleep;
    int reports = 0;
    s.device.clock.onSleep = [&](double seconds) {
        recordPause(seconds);
        if (seconds == 5 && ++reports == 1) {
            std::filesystem::remove("NET.CFG");
            s.writeFile("NET.CFG", kLogSheetOff);
            std::filesystem::create_directory("NET-LOG.DAT");
        }
    };
    s.startAtTitle();
    ASSERT_EQ(s.device.pauseScreens.size(), 2u) << "the second failure did not start again";
    ExpectReport(s.pauseScreen(0), 75, 100);
    ExpectReport(s.pauseScreen(1), 75, 200);
    // The third start fails as the second did: that one ends the program.
    ExpectReport(Screen(), 75, 200);
    s.expectRow(17, 20, "THE SAME ERROR STOPPED THE LAST START TOO,");
    s.type(" ");
    EXPECT_EQ(s.exitStatus, 1);
}

TEST(RunTimeErrors, DifferentFailuresInARowRestartAgain) {
    Scenario s;
    s.writeFile("NET.CFG", kLogSheetOn);
    s.device.printer.FailAt(1, 24);
    s.startAtTitle().passTitle().type(" ");
    ExpectReport(s.pauseScreen(), 24, 300);
    // Now NET.CFG cannot be replaced: a failure of another kind, so another restart.
    s.escape();
    InjectWriteFailure(0, EIO);
    s.type("CNNNY");
    ExpectReport(s.pauseScreen(), 57, 120);
    EXPECT_FALSE(s.ended());
    s.expectRow(8, 29, "Tallyrig Program");
}

}  // namespace
