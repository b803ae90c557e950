// The printer port the log sheet goes to: LOGSHEET.PRN, or the path TALLYRIG_PRINTER names,
// with a printer's trouble turned into the codes 24, 27 and 57.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "harness/scenario.h"
#include "services/printer_port.h"

namespace {

class PrinterPortTest : public ::testing::Test {
protected:
    Scenario s;  // for its temporary directory
};

TEST_F(PrinterPortTest, ByDefaultTheLinesAreAddedToLogsheetPrn) {
    s.writeFile("LOGSHEET.PRN", "LAST NET\r\n\f\r\n");
    LogSheetPrinter printer("", s.device.clock);
    EXPECT_EQ(printer.Send("  ONE\r\n"), 0);
    EXPECT_EQ(printer.Send("TWO\r\n"), 0);
    EXPECT_EQ(s.fileBytes("LOGSHEET.PRN"), "LAST NET\r\n\f\r\n  ONE\r\nTWO\r\n");
}

// A file says how much it holds and can be cut back to what a net's journal kept; a device
// says nothing and is never cut.
TEST_F(PrinterPortTest, AFileIsMeasuredAndCutBackADeviceNever) {
    LogSheetPrinter printer("", s.device.clock);
    EXPECT_EQ(printer.Length(), 0);
    s.writeFile("LOGSHEET.PRN", "LAST NET\r\n");
    EXPECT_EQ(printer.Send("ONE\r\n"), 0);
    EXPECT_EQ(printer.Length(), 15);
    EXPECT_EQ(printer.Send("TWO\r\n"), 0);
    printer.CutBackTo(15);
    EXPECT_EQ(s.fileBytes("LOGSHEET.PRN"), "LAST NET\r\nONE\r\n");
    printer.CutBackTo(40);
    EXPECT_EQ(s.fileBytes("LOGSHEET.PRN"), "LAST NET\r\nONE\r\n");

    LogSheetPrinter device("/dev/null", s.device.clock);
    EXPECT_EQ(device.Length(), -1);
    device.CutBackTo(0);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST_F(PrinterPortTest, LogsheetPrnIsCreatedWhenMissing) {
    LogSheetPrinter printer("", s.device.clock);
    EXPECT_EQ(printer.Send("ONE\r\n"), 0);
    EXPECT_EQ(s.fileBytes("LOGSHEET.PRN"), "ONE\r\n");
}

// A disk that takes only part of a line (here a file size limit 3 bytes into it): the piece
// is cut off again, so that the line printed again after the printer screen stands whole.
TEST_F(PrinterPortTest, AHalfWrittenLineIsCutBackBeforeItIsPrintedAgain) {
    s.writeFile("LOGSHEET.PRN", "OLD\r\n");
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 8;
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int code = LogSheetPrinter("", s.device.clock).Send("LINE ONE\r\n");
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(code, 57);
    EXPECT_EQ(s.fileBytes("LOGSHEET.PRN"), "OLD\r\n");
    EXPECT_EQ(LogSheetPrinter("", s.device.clock).Send("LINE ONE\r\n"), 0);
    EXPECT_EQ(s.fileBytes("LOGSHEET.PRN"), "OLD\r\nLINE ONE\r\n");
}

TEST_F(PrinterPortTest, TheEnvironmentNamesThePrinter) {
    s.writeFile("OTHER.PRN", "");
    setenv("TALLYRIG_PRINTER", "OTHER.PRN", 1);
    LogSheetPrinter named(s.device.clock);
    unsetenv("TALLYRIG_PRINTER");
    EXPECT_EQ(named.Send("ONE\r\n"), 0);
    EXPECT_EQ(s.fileBytes("OTHER.PRN"), "ONE\r\n");
    EXPECT_FALSE(s.fileExists("LOGSHEET.PRN"));
}

TEST_F(PrinterPortTest, ANamedPrinterThatIsNotThereIsNeverCreated) {
    LogSheetPrinter printer("NO-SUCH-PRINTER", s.device.clock);
    EXPECT_EQ(printer.Send("ONE\r\n"), 57);
    EXPECT_FALSE(s.fileExists("NO-SUCH-PRINTER"));
    std::filesystem::create_directory("A-DIRECTORY");
    EXPECT_EQ(LogSheetPrinter("A-DIRECTORY", s.device.clock).Send("ONE\r\n"), 57);
}

TEST_F(PrinterPortTest, ANamedPrinterIsNeverRun) {
    s.writeFile("PRINTER.SH", "#!/bin/sh\ntouch RAN\n");
    chmod("PRINTER.SH", 0755);
    EXPECT_EQ(LogSheetPrinter("PRINTER.SH", s.device.clock).Send("ONE\r\n"), 0);
    EXPECT_FALSE(s.fileExists("RAN"));
    EXPECT_EQ(s.fileBytes("PRINTER.SH"), "#!/bin/sh\ntouch RAN\nONE\r\n");
}

TEST_F(PrinterPortTest, ADeviceThatFailsAWriteIsAnInputOutputError) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    EXPECT_EQ(LogSheetPrinter("/dev/full", s.device.clock).Send("ONE\r\n"), 57);
}

// On the test's clock, which moves a quarter of a second at each reading: the time-outs
// come after 5 seconds of it however slow the machine is.
TEST_F(PrinterPortTest, APrinterThatTakesNothingTimesOutAfterFiveSeconds) {
    FakeClock& clock = s.device.clock;
    clock.stepPerReading = 0.25;
    auto timeTaken = [&](const std::string& bytes) {
        double start = clock.elapsed;
        EXPECT_EQ(LogSheetPrinter("PIPE", clock).Send(bytes), 24);
        return clock.elapsed - start;
    };
    ASSERT_EQ(mkfifo("PIPE", 0600), 0);
    // Nobody reads: the printer does not answer.
    double taken = timeTaken("ONE\r\n");
    EXPECT_GE(taken, 5);
    EXPECT_LT(taken, 7);

    // A reader that takes nothing: the line fills the pipe and then waits.
    int reader = open("PIPE", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    taken = timeTaken(std::string(1 << 20, 'X'));
    EXPECT_GE(taken, 5);
    EXPECT_LT(taken, 7);

    // Once it reads, lines go through.
    char drain[1 << 16];
    while (read(reader, drain, sizeof drain) > 0) {
    }
    EXPECT_EQ(LogSheetPrinter("PIPE", clock).Send("TWO\r\n"), 0);
    EXPECT_EQ(read(reader, drain, sizeof drain), 5);
    close(reader);
}

// A reader that goes away in the middle of a line is an error, not the end of the console by
// SIGPIPE. The test's clock stands still meanwhile, so no time-out can come first.
TEST_F(PrinterPortTest, APrinterThatGoesAwayMidLineIsAnError) {
    ASSERT_EQ(mkfifo("PIPE", 0600), 0);
    int reader = open("PIPE", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::thread leaving([reader] {
        usleep(100000);
        close(reader);
    });
    EXPECT_EQ(LogSheetPrinter("PIPE", s.device.clock).Send(std::string(1 << 20, 'X')), 57);
    leaving.join();
}

TEST(PrinterStatus, TheParallelPortStatusGivesTheCode) {
    const int ready = LP_PSELECD | LP_PERRORP | LP_PBUSY;
    const struct {
        const char* what;
        int status, code;
    } cases[] = {
        {"ready", ready, 0},
        {"ready, busy printing", LP_PSELECD | LP_PERRORP, 0},
        {"out of paper", ready | LP_POUTPA, 27},
        {"out of paper, which also raises the error line", LP_PSELECD | LP_POUTPA, 27},
        {"off line", LP_PERRORP | LP_PBUSY, 57},
        {"in error", LP_PSELECD | LP_PBUSY, 57},
        {"switched off: nothing on the lines", 0, 57},
    };
    for (const auto& c : cases) EXPECT_EQ(PrinterStatusCode(c.status), c.code) << c.what;
}

}  // namespace
