// The printer's own column counter, its number form and its trouble handling.
#include <gtest/gtest.h>

#include "harness/scenario.h"
#include "services/console_services.h"

namespace {

// Checks the exact bytes that reach the scenario's printer, line ends included. Text, numbers and
// tabs gather into a line that is sent at a line break or by End, so a device failure shows up
// there and not in LPrintText. SetUp has to connect the services to the scenario's devices before
// a test prints.
class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override { StartServices(s.device, s.device.clock, s.device.printer); }
    const std::string& Printed() { return s.device.printer.bytes; }
    Scenario s;
};

TEST_F(PrinterTest, TabToTheColumnItStandsAtWritesNothing) {
    LPrintTab(10);
    LPrintText("NAME567890");  // columns 10 to 19
    LPrintTab(20);
    LPrintText("X");
    LPrintNewLine();
    EXPECT_EQ(Printed(), "         NAME567890X\r\n");
}

TEST_F(PrinterTest, TabPastTheColumnBreaksTheLine) {
    LPrintTab(35);
    // The 22 characters leave the counter at 57, already past 55, so the next tab sends CR LF and
    // then 54 blanks.
    LPrintText("A QTH OF TWENTY-TWO CH");  // ends at column 56
    LPrintTab(55);
    LPrintText("19:30:00");
    LPrintNewLine();
    EXPECT_EQ(Printed(), std::string(34, ' ') + "A QTH OF TWENTY-TWO CH\r\n" +
                             std::string(54, ' ') + "19:30:00\r\n");
}

TEST_F(PrinterTest, NumbersAndFormFeed) {
    LPrintTab(37);
    LPrintText("Page ");
    LPrintNumber(2);
    LPrintNewLine();
    LPrintText(Chr(12));
    LPrintNewLine();
    EXPECT_EQ(Printed(), std::string(36, ' ') + "Page  2 \r\n\f\r\n");
}

TEST_F(PrinterTest, WithoutAHandlerTroubleIsARunTimeError) {
    // The second line sent fails with code 27, so ONE gets through and TWO does not.
    s.device.printer.FailAt(2, 27);
    LPrintText("ONE");
    LPrintNewLine();
    LPrintText("TWO");
    try {
        LPrintNewLine();
        FAIL() << "no error";
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.code, 27);
    }
    EXPECT_EQ(Printed(), "ONE\r\n");
    // The failed line is gone; the column starts afresh.
    LPrintTab(3);
    // Two blanks come before the X. A counter still at 4 after TWO would have made the tab break
    // the line first.
    LPrintText("X");
    LPrintNewLine();
    EXPECT_EQ(Printed(), "ONE\r\n  X\r\n");
}

int troubleCalls;
void RetryTrouble(int code) {
    EXPECT_EQ(code, 57);
    ++troubleCalls;
}

TEST_F(PrinterTest, TheHandlerRetriesTheWholeLine) {
    troubleCalls = 0;
    SetPrinterTroubleHandler(RetryTrouble);
    // The first line fails twice with code 57. Each return of the handler brings another attempt,
    // and the third prints the nine blanks and the text just once.
    s.device.printer.FailAt(1, 57, 2);
    LPrintTab(10);
    LPrintText("QQ1AB");
    LPrintNewLine();
    EXPECT_EQ(troubleCalls, 2);
    EXPECT_EQ(Printed(), "         QQ1AB\r\n");
}

TEST_F(PrinterTest, EndSendsAnUnfinishedLine) {
    LPrintText("MY COUNT WAS");
    LPrintNumber(7);
    // The number brings its own blanks, and End adds no CR LF to what was waiting.
    EXPECT_THROW(End(), ProgramEnd);
    EXPECT_EQ(Printed(), "MY COUNT WAS 7 ");
}

}  // namespace
