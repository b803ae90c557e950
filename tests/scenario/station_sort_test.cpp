// Sorting the station file in the console: Alt-S, which sorts the records in memory only,
// and the sort made when quitting, which also rewrites NET-LOG.DAT.
#include <gtest/gtest.h>

#include "net/colour_scheme.h"
#include "harness/scenario.h"
#include "services/console_services.h"
#include "stationtools/sort_command.h"
#include "stationtools/station_file.h"

namespace {

constexpr int kCyan = 3, kYellow = 14, kBlue = 1;

// Reads a saved screen rather than the live one, because these messages are gone once their pause
// ends. Rows and columns count from 1 as on the display, cells from 0, hence the two subtractions.
std::string TextAt(const ScreenBuffer& screen, int row, int column, int length) {
    std::string text;
    for (int c = column; c < column + length; ++c)
        text += static_cast<char>(screen.cells[row - 1][c - 1].ch);
    return text;
}

// Builds the lines from the records in memory, in the form the file uses, so a test can tell a
// sort in memory from one that reached the disk. Record numbers start at 1.
std::vector<std::string> LinesInMemory() {
    std::vector<std::string> lines;
    for (int r = 1; r <= StationCount(); ++r) lines.push_back(StationLine(StationFile.Record(r)));
    return lines;
}

// The console's start, as far as the sort needs it, then the sort as the quit makes it.
void SortAsWhenQuitting() {
    // startProgram runs just this function, so the colours and the records have to be set up here.
    // The scheme comes first, as SetColour takes its values from it.
    UseColourScheme(1);
    SetColour(colours.normal, colours.background);
    LoadStationFile();
    SortStationFile(SortMode::quit);
}

TEST(SortCommand, AnEmptyFileHasNothingToSort) {
    Scenario s;
    s.stationFile({});
    s.start();
    // Start-up may have paused already, so the test counts from here and expects exactly one more.
    size_t pauses = s.device.pauseScreens.size();
    s.alt('S');
    ASSERT_EQ(s.device.pauseScreens.size(), pauses + 1);
    const ScreenBuffer& shown = s.pauseScreen();
    EXPECT_EQ(TextAt(shown, 12, 16, 49), "THERE IS NO DATA IN THE NET-LOG.DAT FILE TO SORT!");
    // Indexes 11 and 15 are row 12, column 16, the first letter of the message.
    EXPECT_EQ(shown.cells[11][15].fg, kYellow);
    EXPECT_EQ(shown.cells[11][15].bg, kBlue);
    // The menu row is blank during the message, and the main screen has to be drawn again
    // afterwards.
    EXPECT_EQ(TextAt(shown, 1, 1, 80), std::string(80, ' '));
    EXPECT_EQ(s.device.clock.sleeps.back(), 3);
    s.expectRow(1, 3, "MENU - (Alt Keys - ");
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), "");
    EXPECT_TRUE(s.takeSounds().empty());
}

TEST(SortCommand, ThreeRecordsAreTooFewAndKeepTheirOrder) {
    Scenario s;
    // The records are out of order on purpose: a sort that ran in spite of the message would show.
    s.stationFile({"QQ3C,CARL,CTOWN", "QQ1A,ANNA,ATOWN", "QQ2B,BERT,BTOWN"});
    s.start();
    size_t pauses = s.device.pauseScreens.size();
    s.alt('S');
    ASSERT_EQ(s.device.pauseScreens.size(), pauses + 1);
    const ScreenBuffer& shown = s.pauseScreen();
    EXPECT_EQ(TextAt(shown, 12, 8, 23), "YOU MUST HAVE MORE THAN");
    EXPECT_EQ(TextAt(shown, 13, 3, 32), "THREE RECORDS TO PERFORM A SORT!");
    EXPECT_EQ(shown.cells[11][7].fg, kYellow);
    EXPECT_EQ(shown.cells[12][2].fg, kYellow);
    EXPECT_EQ(s.device.clock.sleeps.back(), 3);
    EXPECT_EQ(LinesInMemory(),
              (std::vector<std::string>{"QQ3C,CARL,CTOWN", "QQ1A,ANNA,ATOWN", "QQ2B,BERT,BTOWN"}));
    s.expectRow(1, 3, "MENU - (Alt Keys - ");
}

TEST(SortCommand, SortsTheRecordsInMemoryAndLeavesTheFileAsItIs) {
    Scenario s;
    // Four records are the fewest that are sorted. Calls compare character by character, so QA9Z
    // comes before QQ1A because of its second letter, although 9 is greater than 1.
    s.stationFile({"QQ2B,BERT,BTOWN", "QQ1A,ANNA,ATOWN", "QQ2A,AL,AVILLE", "QA9Z,ZOE,ZTOWN"});
    std::string onDisk = s.fileBytes("NET-LOG.DAT");
    s.start();
    size_t pauses = s.device.pauseScreens.size();
    s.alt('S');
    EXPECT_EQ(LinesInMemory(), (std::vector<std::string>{"QA9Z,ZOE,ZTOWN", "QQ1A,ANNA,ATOWN",
                                                         "QQ2A,AL,AVILLE", "QQ2B,BERT,BTOWN"}));
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), onDisk);
    EXPECT_EQ(s.device.pauseScreens.size(), pauses);
    s.expectRow(1, 3, "MENU - (Alt Keys - ");
    s.expectRow(10, 24, "ENTER CALL? _");
    EXPECT_TRUE(s.takeSounds().empty());
}

TEST(SortCommand, TheSortingMessageBlinksAndTheNormalColourFollows) {
    Scenario s;
    s.stationFile({"QQ2B,BERT,BTOWN", "QQ1A,ANNA,ATOWN", "QQ2A,AL,AVILLE", "QA9Z,ZOE,ZTOWN"});
    // Calls the sort directly, so that no main screen covers the message. The "X" printed
    // afterwards shows where the cursor and the colour were left: at the start of row 13, in the
    // normal cyan without blinking.
    s.startProgram([] {
        UseColourScheme(1);
        SetColour(colours.normal, colours.background);
        LoadStationFile();
        SortStationFile(SortMode::command);
        PrintText("X");
    });
    s.expectRow(12, 22, "One moment please..... Sorting data!");
    s.expectColour(12, 22, kYellow + kBlink, kBlue);
    s.expectRow(13, 1, "X");
    s.expectColour(13, 1, kCyan, kBlue);
}

TEST(SortOnQuit, TenRecordsAreSortedAndWritten) {
    Scenario s;
    // The slash in QQ0/M plays no part in its place: the 0 in the third position already puts it
    // before QQ1A.
    s.stationFile({"QQ5E,EVA,E", "QQ1A,ANNA,A", "QQ9I,IDA,I", "QQ3C,CARL,C", "QQ0/M,OLE,O",
                   "QQ7G,GUS,G", "QQ2B,BERT,B", "QQ8H,HANS,H", "QQ4D,DORA,D", "QQ6F,FRED,F"});
    s.startProgram(SortAsWhenQuitting);
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"),
              "QQ0/M,OLE,O\r\nQQ1A,ANNA,A\r\nQQ2B,BERT,B\r\nQQ3C,CARL,C\r\nQQ4D,DORA,D\r\n"
              "QQ5E,EVA,E\r\nQQ6F,FRED,F\r\nQQ7G,GUS,G\r\nQQ8H,HANS,H\r\nQQ9I,IDA,I\r\n");
    // The writing message comes in the blinking colour still in force.
    s.expectRow(12, 20, "One moment please... Writing data to disk");
    // Unlike the Alt-S sort, the one at quit does not go back to the normal colour before this
    // message.
    s.expectColour(12, 20, kYellow + kBlink, kBlue);
    s.expectRow(12, 1, std::string(19, ' '));
}

TEST(SortOnQuit, TwoRecordsShowTheMessageAndWriteNothing) {
    Scenario s;
    // A blank after a comma would not survive a rewrite.
    s.writeFile("NET-LOG.DAT", "QQ2B, BERT,BTOWN\r\nQQ1A,ANNA,ATOWN\r\n");
    s.startProgram(SortAsWhenQuitting);
    ASSERT_EQ(s.device.pauseScreens.size(), 1u);
    EXPECT_EQ(TextAt(s.pauseScreen(0), 12, 8, 23), "YOU MUST HAVE MORE THAN");
    EXPECT_EQ(TextAt(s.pauseScreen(0), 13, 3, 32), "THREE RECORDS TO PERFORM A SORT!");
    // The full list is compared: one pause of three seconds and no other wait.
    EXPECT_EQ(s.device.clock.sleeps, std::vector<double>{3});
    // Both the blank before BERT and the unsorted order must survive, so a rewrite shows even if
    // the records had kept their places.
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), "QQ2B, BERT,BTOWN\r\nQQ1A,ANNA,ATOWN\r\n");
}

}  // namespace
