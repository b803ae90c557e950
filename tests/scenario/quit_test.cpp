// Quitting: the Alt-Q question, Alt-W and Ctrl-Q, the closing block of the log sheet, the
// sort and write at quit, the clock program and the exit colours.
#include <filesystem>

#include <gtest/gtest.h>

#include "console/error_handler.h"
#include "harness/scenario.h"
#include "net/console_state.h"
#include "net/settings.h"
#include "services/console_services.h"

namespace {

// Ends the console program in its different ways and checks what the quit leaves: printed bytes,
// station file, shell commands, screen and exit status. A quit prints the closing block, sorts and
// writes the station file, runs the clock program, each only if NET.CFG chose it before the start,
// and then hands back a grey on black screen. Enter on the printer screen tries the failed line
// again, and Escape gives up printing but goes on with the quit. A failed write of the station
// file or a printer time-out ends the program with status 1 instead.
constexpr int kGrey = 7, kBlack = 0, kYellow = 14, kBlue = 1;

std::string Configuration(int logSheet, int sort, int clock = 0) {
    // The text holds the settings in the order clock, log sheet, sort, after two fixed ones, which
    // is not the order of the parameters: Configuration(1, 0) gives 1, 1, 0, 1, 0, one to a line.
    return " 1 \r\n 1 \r\n " + std::to_string(clock) + " \r\n " + std::to_string(logSheet) +
           " \r\n " + std::to_string(sort) + " \r\n";
}

// Five records, since three or fewer would not be sorted. The first one here is not the first in
// call order, so the first ten bytes of the file tell whether a sort took place: QQ2B,BEN,B before
// it, QA9Z,ZED,D after it.
const std::vector<std::string> kUnsorted = {"QQ2B,BEN,B", "QQ1A,ANNA,A", "QQ2A,ABE,C", "QA9Z,ZED,D",
                                            "QQ1AB,AL,E"};
const std::string kSorted =
    "QA9Z,ZED,D\r\nQQ1A,ANNA,A\r\nQQ1AB,AL,E\r\nQQ2A,ABE,C\r\nQQ2B,BEN,B\r\n";

// The log sheet on: the printer check's key, then the main screen.
void StartWithTheLogSheet(Scenario& s, int sort = 0) {
    s.writeFile("NET.CFG", Configuration(1, sort));
    s.start().type(" ");
    // Startup output is dropped, so later checks see only what is printed from here on. The
    // printer's linesSent is not reset, which is why tests that make a line fail count from its
    // present value.
    s.device.printer.bytes.clear();
    s.takeSounds();
}

void ExpectHandedBack(Scenario& s) {
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(s.exitStatus, 0);
    for (int row : {1, 12, 25}) EXPECT_EQ(s.row(row), std::string(80, ' ')) << row;
    s.expectColour(12, 40, kGrey, kBlack);
    EXPECT_EQ(s.device.border, kBlack);
}

bool OnMainScreen(const Scenario& s) { return s.text(1, 3, 19) == "MENU - (Alt Keys - "; }

TEST(Quit, AltQAsksFirst) {
    Scenario s;
    s.stationFile(kUnsorted);
    StartWithTheLogSheet(s, 1);
    s.alt('Q');
    s.expectRow(12, 22, "ARE YOU SURE YOU WANT TO QUIT (Y/N)?");
    s.expectColour(12, 22, kYellow, kBlue);
    for (const std::string& key : {std::string("X"), kEnter, kEscape, ExtendedKey(16)}) {
        s.key(key);
        EXPECT_EQ(s.takeSounds(), kWarningBeep);
    }
    s.expectRow(12, 22, "ARE YOU SURE YOU WANT TO QUIT (Y/N)?");
    s.type("n");
    EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
    // Sort and log sheet are both on here, so an empty printer and the unsorted first record show
    // that no step of the quit had begun when N was typed.
    EXPECT_EQ(s.device.printer.bytes, "");
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT").substr(0, 10), "QQ2B,BEN,B");
    EXPECT_FALSE(quitting);
}

TEST(Quit, EveryQuitKeyPrintsTheClosingBlockAndHandsTheScreenBack) {
    const struct {
        const char* what;
        std::vector<std::string> keys;
    } ways[] = {
        {"Alt-Q, Y", {ExtendedKey(16), "y"}},
        {"Alt-W", {ExtendedKey(17)}},
        {"Ctrl-Q", {"\x11"}},
    };
    for (const auto& way : ways) {
        Scenario s;
        StartWithTheLogSheet(s);
        for (int k = 1; k <= 7; ++k) s.type("QQ" + std::to_string(k) + "AB").enter();
        for (const std::string& key : way.keys) s.key(key);
        EXPECT_NE(s.device.printer.bytes.find("MY COUNT WAS 7 \r\n"), std::string::npos)
            << way.what;
        EXPECT_EQ(s.device.printer.bytes.substr(s.device.printer.bytes.size() - 3), "\f\r\n");
        ExpectHandedBack(s);
    }
}

TEST(Quit, WithNothingChosenTheProgramJustEnds) {
    Scenario s;
    s.stationFile(kUnsorted);
    s.start().alt('W');
    ExpectHandedBack(s);
    EXPECT_EQ(s.device.printer.attempts, 0);
    EXPECT_TRUE(s.device.shellCommands.empty());
    EXPECT_TRUE(s.device.pauseScreens.empty());
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT").substr(0, 10), "QQ2B,BEN,B");
}

TEST(Quit, TheSortAtQuitWritesTheStationFileInCallOrder) {
    Scenario s;
    s.stationFile(kUnsorted);
    s.writeFile("NET.CFG", Configuration(0, 1));
    s.start().alt('W');
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), kSorted);
    ExpectHandedBack(s);
}

TEST(Quit, TooFewStationsToSortLeaveTheFileAsItIs) {
    Scenario s;
    s.stationFile({"QQ2B,BEN,B", "QQ1A,ANNA,A"});
    s.writeFile("NET.CFG", Configuration(0, 1));
    s.start().alt('W');
    ASSERT_EQ(s.device.pauseScreens.size(), 1u);
    EXPECT_EQ(s.device.clock.sleeps.back(), 3);
    EXPECT_EQ(RowOf(s.pauseScreen(0), 12).substr(7, 23), "YOU MUST HAVE MORE THAN");
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), "QQ2B,BEN,B\r\nQQ1A,ANNA,A\r\n");
    ExpectHandedBack(s);
}

TEST(Quit, TheClockProgramRunsOnAGreyScreen) {
    Scenario s;
    s.writeFile("NET.CFG", Configuration(0, 0, 1));
    s.start();
    s.device.shellCommands.clear();
    s.alt('W');
    EXPECT_EQ(s.device.shellCommands, std::vector<std::string>{"TIKTAKR.COM"});
    ExpectHandedBack(s);
}

// Each step of the quit finds the steps before it done and the steps after it not yet
// begun: the closing block of the log sheet, the sort and write, the clock program on a
// cleared grey screen, and the screen handed back.
TEST(Quit, TheStepsComeInTheirOrder) {
    Scenario s;
    s.stationFile(kUnsorted);
    const std::string unsorted = s.fileBytes("NET-LOG.DAT");
    s.writeFile("NET.CFG", Configuration(1, 1, 1));
    s.start().type(" ");
    s.device.shellCommands.clear();
    const std::string closingBlock = "\r\n" + std::string(9, ' ') + std::string(60, '-') + "\r\n" +
                                     std::string(29, ' ') + "MY COUNT WAS 0 \r\n";
    // The printer stops at the form feed, the closing block's last line.
    s.device.printer.bytes.clear();
    // The block's lines are counted from here: the blank line is 1, the dashes 2, the count 3 and
    // the form feed 5. Stopping at 5 lets the test look at the file when the printing is nearly
    // done and the sort must not have begun.
    s.device.printer.FailAt(s.device.printer.linesSent + 5, 27);
    bool clockRan = false;
    // These checks run inside the quit, at the moment the clock program is called, when the file
    // must be sorted and the screen already cleared.
    s.device.onShell = [&] {
        clockRan = true;
        const std::string& printed = s.device.printer.bytes;
        EXPECT_EQ(printed.substr(0, closingBlock.size()), closingBlock);
        EXPECT_EQ(printed.substr(printed.size() - 3), "\f\r\n") << "the closing block is not done";
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), kSorted) << "the clock program ran before the sort";
        for (int row : {1, 12, 25}) EXPECT_EQ(s.row(row), std::string(80, ' ')) << row;
        s.expectColour(12, 40, kGrey, kBlack);
    };
    s.alt('W');
    s.expectRow(10, 15, "There is an indication your printer is not on line.");
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), unsorted) << "sorted before the closing block";
    EXPECT_FALSE(clockRan);
    EXPECT_FALSE(s.ended());
    // Enter sends the form feed again, and the rest of the quit runs through inside this one call,
    // clock program included.
    s.enter();
    EXPECT_TRUE(clockRan);
    EXPECT_EQ(s.device.shellCommands, std::vector<std::string>{"TIKTAKR.COM"});
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), kSorted);
    ExpectHandedBack(s);
}

// ---- Printer trouble and write failures while quitting -----------------------------------

TEST(Quit, EnterOnThePrinterScreenPrintsTheInterruptedLineAgain) {
    Scenario s;
    StartWithTheLogSheet(s);
    for (int k = 1; k <= 7; ++k) s.type("QQ" + std::to_string(k) + "AB").enter();
    int before = s.device.printer.linesSent;
    s.device.printer.FailAt(before + 3, 27, 2);  // the count line, twice
    s.alt('W');
    s.expectRow(10, 15, "There is an indication your printer is not on line.");
    s.expectRow(14, 18, "Please correct the problem and hit [ENTER] or");
    s.expectRow(16, 20, "hit [ESC] to abort the printer operation.");
    s.expectColour(10, 15, kYellow, kBlue);
    // The first Enter meets the second failure and brings the screen back; the second Enter gets
    // the line through.
    s.enter();
    s.expectRow(10, 15, "There is an indication your printer is not on line.");
    s.enter();
    ExpectHandedBack(s);
    const std::string& printed = s.device.printer.bytes;
    // Equal first and last positions, checked next, mean the line was printed once. This check has
    // to come first, because a line never found would give npos for both and pass.
    ASSERT_NE(printed.find("MY COUNT WAS 7 \r\n"), std::string::npos);
    EXPECT_EQ(printed.find("MY COUNT WAS 7 \r\n"), printed.rfind("MY COUNT WAS 7 \r\n"));
    EXPECT_EQ(printed.substr(printed.size() - 3), "\f\r\n");
}

TEST(Quit, EscapeOnThePrinterScreenQuitsWithoutTheClosingBlock) {
    Scenario s;
    s.stationFile(kUnsorted);
    StartWithTheLogSheet(s, 1);
    // The second line fails, so only the blank line gets out. Escape turns the log sheet off, and
    // the quit still goes on to the sort.
    s.device.printer.FailAt(s.device.printer.linesSent + 2, 57);
    s.alt('W').escape();
    EXPECT_EQ(printLogSheet, 0);
    EXPECT_EQ(s.device.printer.bytes, "\r\n");  // only the line before the failure
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), kSorted);
    ExpectHandedBack(s);
}

// Starting again would only lead back to a quit that fails the same way, so the operator
// could never leave: the program ends after the report instead. (A full disk, or no
// permission to write, is no such failure: the quit goes on without the sort.)
TEST(Quit, AFailedWriteOfTheSortedFileEndsTheProgramWithTheOldFileKept) {
    const std::string words = "NET-LOG.DAT COULD NOT BE WRITTEN: INPUT/OUTPUT ERROR";
    const struct {
        const char* what;
        std::vector<std::string> keys;
    } ways[] = {
        {"Alt-W", {ExtendedKey(17)}},
        {"Alt-Q Y", {ExtendedKey(16), "Y"}},
        {"Ctrl-Q", {"\x11"}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        Scenario s;
        s.stationFile(kUnsorted);
        s.writeFile("NET.CFG", Configuration(0, 1));
        s.start().f2().type("12").enter();  // something done, for the net to be kept
        const std::string old = s.fileBytes("NET-LOG.DAT");
        InjectWriteFailure(30, EIO);
        for (const std::string& key : way.keys) s.key(key);
        s.expectRow(10, 20, "PLEASE REPORT THE FOLLOWING TO THE AUTHOR....");
        s.expectRow(14, 20, "ERROR # 57 at MARKER # 230");
        s.expectRow(15, 20, words);
        s.expectRow(17, 20, "THE PROGRAM COULD NOT QUIT CLEANLY AND ENDS HERE;");
        s.expectRow(18, 20, "NET-LOG.DAT IS KEPT AS IT WAS ON DISK.");
        s.expectRow(22, 24, "(HIT ANY KEY TO END THE PROGRAM)");
        ASSERT_FALSE(s.ended());
        s.type(" ");
        EXPECT_TRUE(s.ended());
        EXPECT_EQ(s.exitStatus, 1);
        EXPECT_EQ(endingReport, words);
        EXPECT_EQ(s.row(14), std::string(80, ' '));
        s.expectColour(12, 40, kGrey, kBlack);
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), old);
        // The net ended before the sort: its journal is in NETS/.
        EXPECT_EQ(FilesIn(s.directory),
                  (std::vector<std::string>{"NET-LOG.DAT", "NET.CFG", "NETS"}));
    }
}

// A printer that times out while the closing block is printed cannot be retried either.
TEST(Quit, APrinterTimeOutDuringTheQuitEndsTheProgram) {
    Scenario s;
    s.stationFile(kUnsorted);
    StartWithTheLogSheet(s, 1);
    // Error 24 is reported and ends the program, where 27 and 57 bring up the screen that offers
    // another try. It strikes at the block's first line, so the sort, though chosen, is not
    // reached and the file keeps its old order.
    s.device.printer.FailAt(s.device.printer.linesSent + 1, 24);
    s.alt('W');
    s.expectRow(14, 20, "ERROR # 24 at MARKER # 330 ");
    s.type(" ");
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(s.exitStatus, 1);
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT").substr(0, 10), "QQ2B,BEN,B");
}

}  // namespace
