// The printed log sheet, byte for byte: the first heading, the check-in lines with their
// tab rule, the page headers and the closing block.
#include <gtest/gtest.h>

#include "harness/list_fixture.h"
#include "harness/scenario.h"
#include "logprint/log_sheet.h"
#include "net/console_state.h"
#include "services/console_services.h"

namespace {

std::string Blanks(int n) { return std::string(n, ' '); }
const std::string kRule(60, '-');

// Each test gets its own Scenario, whose clock supplies the 12-20-2026 and 19:30:00 in the
// expected text and whose printer keeps the bytes sent to it.
class LogSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartServices(s.device, s.device.clock, s.device.printer);
        StartConsoleState();
    }
    // This is a reference to the printer's growing bytes, so it shows all that was printed since
    // they were last cleared.
    const std::string& Printed() { return s.device.printer.bytes; }
    Scenario s;
};

TEST_F(LogSheetTest, FirstHeading) {
    PrintFirstHeading();
    // Counting from 0, the words start at columns 9, 21, 34 and 55, while the check-in lines below
    // them start their fields at 9, 19, 34 and 54.
    EXPECT_EQ(Printed(), Blanks(9) +
                             "   This is a NET LOG for 12-20-2026 commencing at 19:30:00\r\n"
                             "\r\n" +
                             Blanks(9) + "CALL" + Blanks(8) + "NAME" + Blanks(9) + "LOCATION" +
                             Blanks(13) + "TIME\r\n" + Blanks(9) + kRule + "\r\n\r\n");
}

TEST_F(LogSheetTest, CheckInLinesKeepTheirColumns) {
    // Counting from 0, the call starts at column 9, the name at 19, the QTH at 34 and the time at
    // 54. A field that begins exactly where the last one ended gets no blank: 19 + 15 = 34. If the
    // text is already past the column, a new line is begun and filled to it: a QTH of 22 ends at
    // 56, past 54, and a call of 11 ends at 20, past 19.
    const struct {
        const char* what;
        std::vector<CheckIn> slots;  // the last one is printed
        std::string line;
    } cases[] = {
        {"plain",
         {{"QQ1AB", "ANNA", "NORTHTOWN", "", "", ""}},
         Blanks(9) + "QQ1AB" + Blanks(5) + "ANNA" + Blanks(11) + "NORTHTOWN" + Blanks(11) +
             "19:30:00\r\n"},
        {"a traffic slot's call loses its +",
         {{"QQ1AB", "ANNA", "X", "ONE", "", ""}, {"QQ1AB+", "ANNA", "X", "TWO", "", ""}},
         Blanks(9) + "QQ1AB" + Blanks(5) + "ANNA" + Blanks(11) + "X" + Blanks(19) + "19:30:00\r\n"},
        {"a name of 15 runs into the QTH",
         {{"QQ1AB", "FIFTEENCHARACTR", "TOWN", "", "", ""}},
         Blanks(9) + "QQ1AB" + Blanks(5) + "FIFTEENCHARACTRTOWN" + Blanks(16) + "19:30:00\r\n"},
        {"a QTH of 20 puts the time right after it",
         {{"Q", "N", std::string(20, 'Q'), "", "", ""}},
         Blanks(9) + "Q" + Blanks(9) + "N" + Blanks(14) + std::string(20, 'Q') + "19:30:00\r\n"},
        {"a QTH of 22 pushes the time onto a line of its own",
         {{"QQ1AB", "ANNA", std::string(22, 'Q'), "", "", ""}},
         Blanks(9) + "QQ1AB" + Blanks(5) + "ANNA" + Blanks(11) + std::string(22, 'Q') + "\r\n" +
             Blanks(54) + "19:30:00\r\n"},
        {"a call of 11 pushes the name to the next line",
         {{"QQ1ABCDEFGH", "ANNA", "TOWN", "", "", ""}},
         Blanks(9) + "QQ1ABCDEFGH\r\n" + Blanks(19) + "ANNA" + Blanks(11) + "TOWN" + Blanks(16) +
             "19:30:00\r\n"},
    };
    for (const auto& c : cases) {
        // The printer's bytes and the list carry over from the case before, so both are started
        // afresh; otherwise the comparison would include earlier lines.
        s.device.printer.bytes.clear();
        StartConsoleState();
        PutOnList(c.slots);
        PrintCheckInLine(lastSlot);
        EXPECT_EQ(Printed(), c.line) << c.what;
    }
}

TEST_F(LogSheetTest, APageHeaderAfterEvery50Lines) {
    PutOnList({{"QQ1AB", "ANNA", "NORTHTOWN", "", "", ""}});
    const std::string line = Blanks(9) + "QQ1AB" + Blanks(5) + "ANNA" + Blanks(11) + "NORTHTOWN" +
                             Blanks(11) + "19:30:00\r\n";
    // In this header NAME stands at column 24, not 21 as in the first heading, and the rule starts
    // at the left edge without the nine blanks.
    auto header = [](const std::string& page) {
        return "\f\r\n" + Blanks(36) + "Page  " + page + " \r\n\r\n\r\n" + Blanks(9) + "CALL" +
               Blanks(11) + "NAME" + Blanks(6) + "LOCATION" + Blanks(13) + "TIME\r\n" + kRule +
               "\r\n\r\n";
    };
    std::string expected;
    // The header comes straight after the 50th line rather than ahead of the 51st. Going on to 101
    // shows that the count starts again after each header.
    for (int n = 1; n <= 101; ++n) {
        // The same slot is printed each time, so it is printed lines that fill a page, not
        // stations on the list.
        PrintCheckInLine(1);
        expected += line;
        if (n == 50) expected += header("2");
        if (n == 100) expected += header("3");
    }
    // The page count runs on from there: 49 more lines and page 4 begins.
    for (int n = 102; n <= 150; ++n) {
        PrintCheckInLine(1);
        expected += line;
    }
    expected += header("4");
    EXPECT_EQ(Printed(), expected);
}

TEST_F(LogSheetTest, ClosingBlockWithoutAndWithAPreviousCount) {
    const std::string closingLine =
        Blanks(9) + "This LOG SHEET is terminated on 12-20-2026 at 19:30:00\r\n\f\r\n";
    // Seven calls add one station each, with calls QQ1AB to QQ7AB, which gives the count of 7 in
    // both blocks.
    for (int k = 1; k <= 7; ++k)
        PutOnList({{"QQ" + std::to_string(k) + "AB", "N", "T", "", "", ""}});
    PrintClosingBlock();
    EXPECT_EQ(Printed(), "\r\n" + Blanks(9) + kRule + "\r\n" + Blanks(29) + "MY COUNT WAS 7 \r\n" +
                             closingLine);

    s.device.printer.bytes.clear();
    // With a previous count the block gains two lines, the total being 12 + 7 = 19, and a blank
    // line before the closing one. My count is still 7, so printing the first block left the list
    // as it was.
    SetPreviousCount(12);
    PrintClosingBlock();
    EXPECT_EQ(Printed(), "\r\n" + Blanks(9) + kRule + "\r\n" + Blanks(29) +
                             "PREVIOUS COUNT WAS 12 \r\n" + Blanks(29) + "MY COUNT WAS 7 \r\n" +
                             Blanks(29) + "TOTAL COUNT WAS 19 \r\n\r\n" + closingLine);
}

}  // namespace
