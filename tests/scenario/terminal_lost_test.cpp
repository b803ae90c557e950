// A terminal that goes away: the console and logsort end at once, with no quit sequence and
// the files as they were.
#include <gtest/gtest.h>

#include <filesystem>

#include "harness/scenario.h"
#include "logsort/sort_utility.h"
#include "net/console_state.h"

namespace {

const std::string kStations = "QQ2B,BEN,B\r\nQQ1A,ANNA,A\r\nQQ2A,ABE,C\r\nQA9Z,ZED,D\r\n";

// Log sheet, sort at quit and clock all chosen: a quit would print, rewrite and run the clock.
void StartWithEverythingChosen(Scenario& s) {
    s.writeFile("NET-LOG.DAT", kStations);
    s.writeFile("NET.CFG", " 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n");
    s.start().type(" ");
    s.device.printer.bytes.clear();
    s.device.shellCommands.clear();
}

void ExpectEndedWithoutQuitting(Scenario& s) {
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(s.exitStatus, 1);
    EXPECT_EQ(s.device.printer.bytes, "") << "no closing block";
    EXPECT_TRUE(s.device.shellCommands.empty()) << "no clock program";
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), kStations) << "no sort at quit";
    // The net's journal stays for the next start to carry the net on.
    EXPECT_EQ(FilesIn(s.directory),
              (std::vector<std::string>{"NET-LOG.DAT", "NET.CFG", "NET.JNL"}));
}

TEST(TerminalLost, OnTheMainScreenWithABatchOpenTheConsoleEndsAtOnce) {
    Scenario s;
    StartWithEverythingChosen(s);
    s.type("QQ1A").enter().type("QQ9");
    s.device.LoseTerminal();
    ExpectEndedWithoutQuitting(s);
}

TEST(TerminalLost, InTheMiddleOfAQuestionNothingHalfAnsweredIsKept) {
    Scenario s;
    StartWithEverythingChosen(s);
    s.type("QQ7NEW").enter().enter().enter();
    s.expectRow(8, 22, "WHAT IS THE NAME? ");
    s.type("ANNA");
    s.device.LoseTerminal();
    ExpectEndedWithoutQuitting(s);
}

// The presentation that fails is the one at the three-second message of the quit's sort.
TEST(TerminalLost, DuringTheQuitTheConsoleEndsWithTheFileAsItWas) {
    Scenario s;
    s.writeFile("NET-LOG.DAT", "QQ2B,BEN,B\r\nQQ1A,ANNA,A\r\n");
    s.writeFile("NET.CFG", " 1 \r\n 1 \r\n 1 \r\n 0 \r\n 1 \r\n");
    s.start();
    s.device.loseTerminalAtPresentation = s.device.presentations + 1;
    s.device.shellCommands.clear();
    s.alt('W');
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(s.exitStatus, 1);
    EXPECT_TRUE(s.device.shellCommands.empty());
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), "QQ2B,BEN,B\r\nQQ1A,ANNA,A\r\n");
}

TEST(TerminalLost, LogsortEndsWithTheFileAsItWas) {
    Scenario s;
    s.writeFile("NET-LOG.DAT", kStations);
    s.device.loseTerminalAtPresentation = 1;
    int status = -1;
    s.startProgram([&] { status = RunSortUtility(s.device, s.device.clock); });
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(status, 1);
    EXPECT_EQ(sortUtilityReport, "THE TERMINAL WENT AWAY - NET-LOG.DAT WAS NOT CHANGED");
    EXPECT_EQ(sortUtilitySummary, "");
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), kStations);
    EXPECT_EQ(FilesIn(s.directory), std::vector<std::string>{"NET-LOG.DAT"});
}

}  // namespace
