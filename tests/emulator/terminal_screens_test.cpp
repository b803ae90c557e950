// The console's screens as the real terminal device shows them, read back from a terminal
// emulator of each common type: at every update the emulator must show exactly what the
// program drew, through the first start with each colour scheme and log-sheet answer, the
// error report, the end after a repeated failure, the out-of-memory stop, the quit and a
// window made too small and large again.
#include <gtest/gtest.h>

#include <string>

#include "emulator/mirrored_device.h"
#include "services/console_services.h"

namespace {

const std::string kLogSheetOn = " 1 \r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n";

class TerminalScreens : public testing::TestWithParam<TerminalType> {
protected:
    bool colourTerminal() const { return GetParam().colours != TerminalColours::none; }
};

bool Shows(EmulatorScenario& s, int row, const std::string& text) {
    return s.mirror.terminal().RowText(row).find(text) != std::string::npos;
}

// Every answer to the questions of a first start: the scheme and no clock (both asked on a
// colour display only), the log sheet or not, no sort, and "Y" to confirm.
TEST_P(TerminalScreens, FirstStartWithEachSchemeAndLogSheetAnswer) {
    const std::vector<std::string> schemes =
        colourTerminal() ? std::vector<std::string>{"C", "E", "B"} : std::vector<std::string>{""};
    for (const std::string& scheme : schemes) {
        for (const std::string logSheet : {"Y", "N"}) {
            EmulatorScenario s(GetParam());
            s.mirror.context = "scheme " + scheme + ", log sheet " + logSheet;
            s.startAtTitle().passTitle();
            s.type((colourTerminal() ? scheme + "N" : "") + logSheet + "NY");
            if (logSheet == "Y") s.type(" ");  // past the printer check
            s.type("QQ1").enter();
            EXPECT_TRUE(Shows(s, 1, "MENU")) << s.mirror.context << "\n" << s.screenText();
        }
    }
}

// A printer that times out at a check-in's log line: the report, then the program starts again.
TEST_P(TerminalScreens, TheErrorReportAndTheRestart) {
    EmulatorScenario s(GetParam());
    s.writeFile("NET.CFG", kLogSheetOn);
    s.stationFile({"QQ1ABC,ANNA,NORTHTOWN"});
    s.start().type(" ");
    s.device.printer.FailAt(s.device.printer.linesSent + 1, kPrinterTimeOut);
    s.type("ABC").enter().enter().enter().enter();
    EXPECT_NE(RowOf(s.pauseScreen(), 10).find("PLEASE REPORT"), std::string::npos);
    EXPECT_TRUE(Shows(s, 8, "Tallyrig Program")) << s.screenText();
}

// A printer that times out at every start: after the second report the program ends, on the
// screen cleared in the exit colours.
TEST_P(TerminalScreens, TheEndAfterTheSameFailureTwice) {
    EmulatorScenario s(GetParam());
    s.writeFile("NET.CFG", kLogSheetOn);
    s.device.printer.FailAt(1, kPrinterTimeOut, 1000);
    s.startAtTitle().passTitle().type(" ");
    s.passTitle().type(" ");
    EXPECT_TRUE(Shows(s, 18, "SO THE PROGRAM ENDS HERE.")) << s.screenText();
    s.type(" ");
    EXPECT_TRUE(s.ended());
    s.mirror.ProgramEnded();
}

TEST_P(TerminalScreens, TheOutOfMemoryStopWithItsPrintout) {
    EmulatorScenario s(GetParam());
    s.start();
    s.type("QQ1").enter();
    s.device.freeSpace = 499;
    s.alt('M');
    EXPECT_TRUE(Shows(s, 8, "You have run out of memory")) << s.screenText();
    s.type("Y").type(" ");
    EXPECT_TRUE(s.ended());
    s.mirror.ProgramEnded();
}

TEST_P(TerminalScreens, TheQuit) {
    EmulatorScenario s(GetParam());
    s.start();
    s.alt('Q');
    EXPECT_TRUE(Shows(s, 12, "ARE YOU SURE YOU WANT TO QUIT")) << s.screenText();
    s.type("Y");
    EXPECT_TRUE(s.ended());
    s.mirror.ProgramEnded();
}

// The window shrinks on the title screen, the main screen is drawn meanwhile, and the window
// grows again.
TEST_P(TerminalScreens, AWindowTooSmallAndLargeAgain) {
    EmulatorScenario s(GetParam());
    s.writeFile("NET.CFG", " 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n");
    s.startAtTitle();
    s.mirror.Resize(20, 70);
    bool notice = false;
    for (int row = 1; row <= 20; ++row)
        notice = notice || Shows(s, row, "Please make this window at least 80 x 25");
    EXPECT_TRUE(notice);
    s.passTitle();
    s.mirror.Resize(kRows, kColumns);
    EXPECT_TRUE(Shows(s, 1, "MENU")) << s.screenText();
    s.type("QQ1");
}

INSTANTIATE_TEST_SUITE_P(, TerminalScreens, testing::ValuesIn(kTerminalTypes), TerminalTypeName);

}  // namespace
