// How text, numbers, tabs and line breaks land in the screen buffer.
#include <gtest/gtest.h>

#include "harness/scenario.h"
#include "services/console_services.h"

namespace {

// Prints through the services and reads the result back from the scenario's screen: characters,
// colours and cursor. SetUp starts the services, then sets the colours and only then clears,
// because clearing fills the cells with the colours current at that moment. Each test therefore
// begins on a blank screen in 14 on 1, with the cursor at row 1, column 1.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartServices(s.device, s.device.clock, s.device.printer);
        SetColour(14, 1);
        ClearScreen();
    }
    Scenario s;
};

TEST_F(ScreenTest, ClearScreenFillsWithTheCurrentColours) {
    EXPECT_EQ(s.row(1), std::string(80, ' '));
    s.expectColour(25, 80, 14, 1);
    EXPECT_EQ(s.cursorRow(), 1);
    EXPECT_EQ(s.cursorColumn(), 1);
}

TEST_F(ScreenTest, TextAdvancesTheCursorAndWrapsAtColumn80) {
    // Three characters fit in columns 78 to 80; the fourth goes to the next row and keeps its
    // colours and its blinking.
    Locate(3, 78);
    SetColour(12 + kBlink, 4);
    PrintText("ABCD");
    s.expectRow(3, 78, "ABC");
    s.expectRow(4, 1, "D");
    s.expectColour(4, 1, 12 + kBlink, 4);
    EXPECT_EQ(s.cursorRow(), 4);
    EXPECT_EQ(s.cursorColumn(), 2);
}

TEST_F(ScreenTest, NumbersBreakTheLineWhenTheyDoNotFit) {
    Locate(5, 10);
    PrintNumber(5);
    PrintText("|");
    s.expectRow(5, 10, " 5 |");
    // Unlike text, a number is not split over two rows: it moves down whole and leaves the rest of
    // its row blank.
    Locate(6, 77);
    PrintNumber(1234);  // " 1234 " needs six columns, four are left
    s.expectRow(6, 77, "    ");
    s.expectRow(7, 1, " 1234 ");
    Locate(8, 78);
    PrintNumber(-3);  // "-3 " fits exactly
    s.expectRow(8, 78, "-3 ");
}

TEST_F(ScreenTest, TabMovesOnOrBreaksTheLine) {
    Locate(2, 1);
    PrintText("AB");
    Tab(10);
    PrintText("X");
    s.expectRow(2, 1, "AB       X");
    Locate(3, 10);
    // The printer differs here: LPrintTab to the column it stands at writes nothing.
    Tab(10);  // at the column already: a new line first
    PrintText("Y");
    s.expectRow(4, 10, "Y");
    EXPECT_EQ(s.text(3, 10, 1), " ");
    Locate(5, 20);
    Tab(3);
    PrintText("Z");
    s.expectRow(6, 1, "  Z");
}

TEST_F(ScreenTest, NewLineAtTheBottomRowScrollsTheWholeScreen) {
    Locate(1, 1);
    PrintText("FIRST");
    Locate(2, 1);
    PrintText("SECOND");
    Locate(25, 1);
    PrintText("LAST");
    // The colours change just before the scroll, so the check can tell that the new bottom row
    // takes the current ones and not those of the cleared screen.
    SetColour(7, 4);
    NewLine();
    s.expectRow(1, 1, "SECOND");
    s.expectRow(24, 1, "LAST");
    EXPECT_EQ(s.row(25), std::string(80, ' '));
    s.expectColour(25, 1, 7, 4);
    EXPECT_EQ(s.cursorRow(), 25);
    EXPECT_EQ(s.cursorColumn(), 1);
}

TEST_F(ScreenTest, LocateKeepsTheCursorOnTheScreen) {
    // Each coordinate is brought to its nearest limit by itself: row 0 becomes 1 and column 99
    // becomes 80.
    Locate(0, 99);
    EXPECT_EQ(s.cursorRow(), 1);
    EXPECT_EQ(s.cursorColumn(), 80);
}

}  // namespace
