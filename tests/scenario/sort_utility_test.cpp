// logsort on the headless device: its screens, NET-LOG.DAT rewritten in call order, and the
// old file kept whole whenever something fails.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <random>
#include <set>

#include "harness/scenario.h"
#include "logsort/sort_utility.h"
#include "net/colour_scheme.h"
#include "services/console_services.h"
#include "stationtools/sort_command.h"
#include "stationtools/station_file.h"

namespace {

std::string TextAt(const ScreenBuffer& screen, int row, int column, int length) {
    std::string text;
    for (int c = column; c < column + length; ++c)
        text += static_cast<char>(screen.cells[row - 1][c - 1].ch);
    return text;
}

class SortUtility : public ::testing::Test {
protected:
    int RunLogsort() {
        int status = -1;
        s.startProgram([&] { status = RunSortUtility(s.device, s.device.clock); });
        EXPECT_TRUE(s.ended());
        return status;
    }

    void ExpectBlankScreen() {
        for (int row = 1; row <= kRows; ++row) EXPECT_EQ(s.row(row), std::string(80, ' ')) << row;
    }

    Scenario s;
};

TEST_F(SortUtility, AnEmptyFileHasNothingToSort) {
    s.writeFile("NET-LOG.DAT", "");
    EXPECT_EQ(RunLogsort(), 0);
    ASSERT_EQ(s.device.pauseScreens.size(), 1u);
    const ScreenBuffer& shown = s.pauseScreen(0);
    EXPECT_EQ(TextAt(shown, 12, 16, 49), "THERE IS NO DATA IN THE NET-LOG.DAT FILE TO SORT!");
    EXPECT_EQ(TextAt(shown, 12, 1, 15), std::string(15, ' '));
    // The utility keeps the colours it was started in.
    EXPECT_EQ(shown.cells[11][15].fg, 7);
    EXPECT_EQ(shown.cells[11][15].bg, 0);
    EXPECT_EQ(s.device.clock.sleeps, std::vector<double>{3});
    ExpectBlankScreen();
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), "");
    EXPECT_EQ(sortUtilityReport, "");
    EXPECT_EQ(sortUtilitySummary,
              "NET-LOG.DAT holds no records, too few to sort - the file was not changed");
}

TEST_F(SortUtility, ThreeRecordsAreTooFewAndTheFileIsNotWritten) {
    // A blank after a comma would not survive a rewrite.
    const std::string bytes = "QQ3C, CARL,CTOWN\r\nQQ1A,ANNA,ATOWN\r\nQQ2B,BERT,BTOWN\r\n";
    s.writeFile("NET-LOG.DAT", bytes);
    EXPECT_EQ(RunLogsort(), 0);
    ASSERT_EQ(s.device.pauseScreens.size(), 1u);
    const ScreenBuffer& shown = s.pauseScreen(0);
    EXPECT_EQ(TextAt(shown, 12, 8, 23), "YOU MUST HAVE MORE THAN");
    EXPECT_EQ(TextAt(shown, 13, 3, 32), "THREE RECORDS TO PERFORM A SORT!");
    EXPECT_EQ(TextAt(shown, 12, 31, 50), std::string(50, ' '));
    EXPECT_EQ(s.device.clock.sleeps, std::vector<double>{3});
    ExpectBlankScreen();
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), bytes);
    EXPECT_EQ(sortUtilitySummary,
              "NET-LOG.DAT holds 3 records, too few to sort - the file was not changed");
}

TEST_F(SortUtility, RewritesTheFileInCallOrder) {
    s.stationFile({"QQ2B,BERT,BTOWN", "QQ1A,ANNA,ATOWN", "QQ2A,AL,AVILLE", "QA9Z,ZOE,ZTOWN"});
    EXPECT_EQ(RunLogsort(), 0);
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"),
              "QA9Z,ZOE,ZTOWN\r\nQQ1A,ANNA,ATOWN\r\nQQ2A,AL,AVILLE\r\nQQ2B,BERT,BTOWN\r\n");
    EXPECT_TRUE(s.device.pauseScreens.empty());
    ExpectBlankScreen();
    EXPECT_EQ(FilesIn(s.directory), std::vector<std::string>{"NET-LOG.DAT"});
    EXPECT_EQ(sortUtilityReport, "");
    EXPECT_EQ(sortUtilitySummary, "4 records sorted by call and written to NET-LOG.DAT");
}

TEST_F(SortUtility, AHandEditedFileKeepsEveryRecordItWasReadAs) {
    // A quoted field across a line end; one unclosed quote in a long file.
    std::string longFile;
    for (int r = 1; r <= 1000; ++r)
        longFile += r == 10 ? std::string("K9QT,\"SMITH,BOSTON\r\n")
                            : "QQ" + std::to_string(r) + ",NAME,TOWN\r\n";
    for (const std::string& bytes :
         {std::string("K1ABC,\"SMITH\r\nJOHN\",BOSTON\r\nQQ3C,CARL,CTOWN\r\nQQ1A,ANNA,ATOWN\r\n"
                      "QQ2B,BERT,BTOWN\r\n"),
          longFile}) {
        s.writeFile("NET-LOG.DAT", bytes);
        s.startProgram([] { LoadStationFile(); });
        StationRecords records = StationFile.Records();
        std::stable_sort(records.begin() + 1, records.end(),
                         [](const auto& a, const auto& b) { return a.call < b.call; });
        EXPECT_EQ(RunLogsort(), 0);
        s.startProgram([] { LoadStationFile(); });
        EXPECT_TRUE(StationFile.Records() == records) << StationFile.Count() << " records read back";
    }
    EXPECT_EQ(StationFile.Count(), 1000u);
    EXPECT_EQ(StationFile.Call(1000), "QQ999");
}

TEST_F(SortUtility, AFailedRewriteAtAnyByteKeepsTheOldFileWhole) {
    const std::string bytes =
        "QQ2B,BERT,BTOWN\r\nQQ1ABC,ANNA,ATOWN\r\nQQ2A,AL,AVILLE\r\nQA9Z,ZOE,ZTOWN\r\n";
    const std::string report = "ERROR # 61 WHILE WRITING NET-LOG.DAT - THE OLD FILE IS KEPT";
    for (size_t failAt = 0; failAt < bytes.size(); ++failAt) {
        Scenario fresh;
        fresh.writeFile("NET-LOG.DAT", bytes);
        int status = -1;
        fresh.startProgram([&] {
            InjectWriteFailure(static_cast<long long>(failAt), ENOSPC);
            status = RunSortUtility(fresh.device, fresh.device.clock);
        });
        EXPECT_EQ(status, 1) << failAt;
        EXPECT_EQ(fresh.fileBytes("NET-LOG.DAT"), bytes) << failAt;
        EXPECT_EQ(FilesIn(fresh.directory), std::vector<std::string>{"NET-LOG.DAT"}) << failAt;
        EXPECT_EQ(sortUtilityReport, report);
        EXPECT_EQ(sortUtilitySummary, "");
        ASSERT_EQ(fresh.device.pauseScreens.size(), 1u) << failAt;
        const ScreenBuffer& shown = fresh.pauseScreen(0);
        EXPECT_EQ(TextAt(shown, 24, 10, static_cast<int>(report.size())), report);
        EXPECT_EQ(TextAt(shown, 12, 10, 44), "ONE MOMENT PLEASE....   WRITING DATA TO DISK");
        // Each call was written over the one before: QQ2B over QQ2A over QQ1ABC.
        EXPECT_EQ(TextAt(shown, 21, 37, 7), "QQ2BBC ");
    }
}

TEST_F(SortUtility, AMissingFileIsReportedAndNothingIsCreated) {
    EXPECT_EQ(RunLogsort(), 1);
    const std::string report = "ERROR # 53 : NET-LOG.DAT WAS NOT FOUND - NOTHING WAS WRITTEN";
    EXPECT_EQ(sortUtilityReport, report);
    ASSERT_EQ(s.device.pauseScreens.size(), 1u);
    EXPECT_EQ(TextAt(s.pauseScreen(0), 24, 10, static_cast<int>(report.size())), report);
    EXPECT_EQ(TextAt(s.pauseScreen(0), 12, 10, 36), "ONE MOMENT PLEASE....   READING DATA");
    EXPECT_TRUE(FilesIn(s.directory).empty());
}

TEST_F(SortUtility, AFileThatCannotBeReadIsReportedAndLeftAlone) {
    std::filesystem::create_directory("NET-LOG.DAT");
    EXPECT_EQ(RunLogsort(), 1);
    EXPECT_EQ(sortUtilityReport, "ERROR # 75 WHILE READING NET-LOG.DAT - NOTHING WAS WRITTEN");
    EXPECT_TRUE(std::filesystem::is_directory("NET-LOG.DAT"));
    EXPECT_EQ(FilesIn(s.directory), std::vector<std::string>{"NET-LOG.DAT"});
}

TEST_F(SortUtility, SortsAFileFarBeyond1500RecordsShowingTheScreenOnlyNowAndThen) {
    std::mt19937 random(7);
    auto letter = [&] { return static_cast<char>('A' + random() % 26); };
    std::set<std::string> calls;
    while (calls.size() < 100000) {
        std::string call{letter(), letter(), static_cast<char>('0' + random() % 10)};
        for (unsigned n = 1 + random() % 3; n > 0; --n) call += letter();
        calls.insert(call);
    }
    std::vector<std::string> lines;
    for (const std::string& call : calls) lines.push_back(call + ",NAME,QTH " + call);
    std::string sorted;
    for (const std::string& line : lines) sorted += line + "\r\n";
    std::shuffle(lines.begin(), lines.end(), random);
    s.stationFile(lines);

    // A millisecond passes at each reading of the clock, about one for each record shown.
    s.device.clock.stepPerReading = 0.001;
    EXPECT_EQ(RunLogsort(), 0);
    EXPECT_TRUE(s.fileBytes("NET-LOG.DAT") == sorted);
    // A call is shown for every record, but the screen is sent on once every 40 milliseconds
    // of it: often enough to see the work go on, not for each record.
    double intervals = s.device.clock.elapsed * 1000 / 40;
    EXPECT_GE(s.device.presentations, intervals - 2);
    EXPECT_LE(s.device.presentations, intervals + 2);
}

// The method written out plainly: passes at a gap that halves, the first gap keeping its
// half, each pass repeated until it exchanges nothing; i + gap rounds a half to the even
// neighbour. Lines are compared by their calls, byte by byte.
std::string ByTheGapPasses(std::vector<std::string> lines) {
    auto callOf = [](const std::string& line) { return line.substr(0, line.find(',')); };
    const double count = static_cast<double>(lines.size());
    for (double gap = count / 2; gap > 0; gap = std::floor(gap / 2)) {
        for (bool exchanged = true; exchanged;) {
            exchanged = false;
            for (double i = 1; i <= count - gap; ++i) {
                size_t j = static_cast<size_t>(std::nearbyint(i + gap));
                std::string& a = lines[static_cast<size_t>(i) - 1];
                std::string& b = lines[j - 1];
                if (callOf(a) > callOf(b)) {
                    std::swap(a, b);
                    exchanged = true;
                }
            }
        }
    }
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// Equal calls, which only the gap passes put in their order, each line telling where it
// stood: the console's sort at quit and logsort must both leave them where the plain
// passes do.
TEST_F(SortUtility, TheConsoleAndLogsortGiveTheOrderOfTheGapPasses) {
    std::mt19937 random(11);
    std::vector<std::vector<std::string>> files = {
        {"QQ2B,BERT,ONE", "QQ1A,ANNA,ONE", "QQ2B,BERT,TWO", "QA9Z,ZOE,ONE", "QQ1A,ANNA,TWO",
         "QQ2B,BERT,THREE", "QQ0X,XAVER,ONE", "QQ1A,ANNA,THREE", "QQ2B,BERT,FOUR", "QA9Z,ZOE,TWO",
         "QQ1AB,AB,ONE"},
        {},
    };
    const char* calls[] = {"QQ1A", "QQ1AB", "QQ/1", "QQ2B", "QA9Z", "QQ1"};
    for (int n = 1; n <= 301; ++n)
        files[1].push_back(std::string(calls[random() % 6]) + ",N," + std::to_string(n));
    for (const auto& lines : files) {
        const std::string expected = ByTheGapPasses(lines);
        ASSERT_NE(expected, ByTheGapPasses({}));

        s.stationFile(lines);
        EXPECT_EQ(RunLogsort(), 0);
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), expected) << "logsort, " << lines.size();

        Scenario console;
        console.stationFile(lines);
        console.startProgram([] {
            UseColourScheme(1);
            LoadStationFile();
            SortStationFile(SortMode::quit);
        });
        EXPECT_EQ(console.fileBytes("NET-LOG.DAT"), expected) << "the console, " << lines.size();
    }
}

// logsort writes a line back as it stands only where that is what the console would write;
// every other record comes out as the console writes it.
TEST_F(SortUtility, LinesNotWrittenAsTheyStandComeOutAsTheConsoleWritesThem) {
    const std::string bytes =
        std::string("QQ5E,\"SMITH, JO\",ETOWN\r\n") + "  QQ4D,DORA,DTOWN\r\n" +
        "QQ3C, CARL,CTOWN\r\n" + "QQ2B,BERT\r\nBTOWN\r\n" + "QQ1A,ANNA,ATOWN,QQ0Z,ZED,ZTOWN\r\n" +
        "QQ9Y,\"YVES\",YTOWN\r\n" + "QQ8X,XENA,XTOWN\n" + "QQ8X,XAVER,TWO\r\n" + "QQ7W,WILL," +
        std::string(300, 'W') + "\r\n" + std::string("\0QQ,NUL,N\xff\r\n", 12) + "\r\n\r\n" +
        "QQ6V,VERA,VTOWN\x1aQQ0A,JUNK,AFTER\r\n";
    s.writeFile("NET-LOG.DAT", bytes);
    s.startProgram([] {
        UseColourScheme(1);
        LoadStationFile();
        SortStationFile(SortMode::quit);
    });
    const std::string byTheConsole = s.fileBytes("NET-LOG.DAT");
    ASSERT_EQ(byTheConsole.substr(0, 17), std::string("\0QQ,NUL,N\xff\r\nQQ0Z,", 17));
    s.writeFile("NET-LOG.DAT", bytes);
    EXPECT_EQ(RunLogsort(), 0);
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), byTheConsole);
}

}  // namespace
