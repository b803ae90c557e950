// The reports of nets the console ran: the communications log to the byte, page by page; the
// same reports of a net that was killed and carried on as of one that never was; the times
// in UTC; the attendance over three nets.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "harness/checkins.h"
#include "harness/scenario.h"
#include "netreport/fixed_time_zone.h"
#include "netreport/fixture_nets.h"
#include "netreport/netreport.h"

namespace {

const Moment kPrepared{"12-20-2026", "21:00:00"};

ReportOptions Options(ReportKind kind) {
    ReportOptions options;
    options.kind = kind;
    options.net = "SUNDAY TRAFFIC NET";
    options.incident = "WINTER STORM EXERCISE 12";
    options.operatorCall = "QQ0NCS";
    options.operatorName = "NORA";
    return options;
}

// The report of the journals in the scenario's directory.
std::string Report(const ReportOptions& options) {
    std::string report, failure;
    EXPECT_TRUE(MakeReport(options, kPrepared, report, failure)) << failure;
    return report;
}

std::string ExpectedText(const std::string& name) {
    std::ifstream file(std::string(NETREPORT_EXPECTED) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The text a report should be, kept beside the tests. A report that differs is written
// beside the test program as NAME.actual, for a look with diff.
std::string Expected(const std::string& name, const std::string& actual) {
    std::string expected = ExpectedText(name);
    if (expected != actual)
        std::ofstream(std::string(NETREPORT_ACTUAL) + "/" + name + ".actual", std::ios::binary)
            << actual;
    return expected;
}

}  // namespace

TEST(CommunicationsLog, IsTheFormPageByPage) {
    Scenario s;
    RunThirdFixtureNet(s);
    const std::string log = Report(Options(ReportKind::ics309));
    EXPECT_EQ(log, Expected("third_net.ics309.txt", log));
}

TEST(CommunicationsLog, InUtcSaysSoAndTakesTheZoneOfTheDay) {
    Scenario s;
    RunFirstFixtureNet(s);
    ReportOptions options = Options(ReportKind::ics309);
    options.utc = true;
    FixedTimeZone zone("EST5EDT");  // December: five hours behind UTC
    const std::string log = Report(options);
    EXPECT_NE(
        log.find(
            "COMMUNICATIONS LOG (ICS 309)                                       TIMES ARE UTC\n"),
        std::string::npos)
        << log;
    EXPECT_NE(log.find("2. OPERATIONAL PERIOD  FROM: 12-07-2026 00:30  TO: 12-07-2026 00:32\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("\n00:31  QQ2DEF       QQ0NCS       CHECKED IN: BOB, SOUTHTOWN\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("7. DATE AND TIME PREPARED: 12-21-2026 02:00\n"), std::string::npos) << log;
}

// Killed after each step in turn and carried on at once, the net gives the same reports.
TEST(Reports, OfANetKilledAndCarriedOnAreThoseOfOneNeverKilled) {
    const ReportKind kinds[] = {ReportKind::ics309, ReportKind::csv, ReportKind::adif};
    std::vector<std::string> unkilled;
    {
        Scenario s;
        RunThirdFixtureNet(s);
        for (ReportKind kind : kinds) unkilled.push_back(Report(Options(kind)));
    }
    for (int killAt = 1; killAt <= ThirdFixtureNetSteps(); ++killAt) {
        SCOPED_TRACE(testing::Message() << "killed after step " << killAt);
        Scenario s;
        RunThirdFixtureNet(s, killAt);
        for (size_t k = 0; k < std::size(kinds); ++k)
            EXPECT_EQ(Report(Options(kinds[k])), unkilled[k]);
    }
}

// The lines of a report that begin with one of the texts given, in order.
std::vector<std::string> LinesStartingWith(const std::string& report,
                                           const std::vector<std::string>& starts) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);)
        for (const std::string& start : starts)
            if (line.starts_with(start)) lines.push_back(line);
    return lines;
}

TEST(Attendance, CountsEachStationAndEachNetThatRanInTheDates) {
    Scenario s;
    RunFirstFixtureNet(s);
    RunSecondFixtureNet(s);
    RunThirdFixtureNet(s);
    // A fourth net, still running.
    s.device.clock.Set({2026, 12, 27, 19, 30, 0, 0});
    s.start();
    CheckInKnown(s, "QQ2DEF", {"RADIOGRAM 80"});

    ReportOptions options = Options(ReportKind::attendance);
    EXPECT_EQ(
        LinesStartingWith(Report(options), {"QQ1ABC", "QQ2DEF", "QQ4JKL", "QQ9XXY", "1", "4 NETS"}),
        (std::vector<std::string>{
            "QQ1ABC     ANNA           NORTHTOWN             2 12-06-2026 12-20-2026       2",
            "QQ2DEF     BOB            SOUTHTOWN             4 12-06-2026 12-27-2026       3",
            "QQ4JKL     DAN            WESTVILLE             2 12-13-2026 12-20-2026       0",
            "QQ9XXY     ZED            UPTON                 1 12-20-2026 12-20-2026       1",
            "12-06-2026 19:30          3        3",
            "12-13-2026 19:30          2        1",
            "12-20-2026 19:30         21       17",
            "12-27-2026 19:30          1        1",
            "4 NETS                   27       22",
        }));

    // The dates as the command line takes them, in either order of their parts.
    std::string error;
    ASSERT_TRUE(ParseReportOptions({"--attendance", "2026-12-10", "12-19-2026"}, options, error));
    EXPECT_EQ(Report(options),
              "ATTENDANCE: NETS FROM 12-10-2026 TO 12-19-2026\n"
              "\n"
              "CALL       NAME           QTH                NETS FIRST      LAST       TRAFFIC\n"
              "---------- -------------- ------------------ ---- ---------- ---------- -------\n"
              "QQ2DEF     BOB            SOUTHTOWN             1 12-13-2026 12-13-2026       1\n"
              "QQ4JKL     DAN            WESTVILLE             1 12-13-2026 12-13-2026       0\n"
              "\n"
              "NET               CHECK-INS  TRAFFIC\n"
              "----------------  ---------  -------\n"
              "12-13-2026 19:30          2        1\n"
              "----------------  ---------  -------\n"
              "1 NET                     2        1\n");

    options.csv = true;
    options.from = "12-20-2026";
    options.to = "";
    EXPECT_EQ(LinesStartingWith(Report(options), {"CALL", "QQ2", "NET", "12-"}),
              (std::vector<std::string>{
                  "CALL,NAME,QTH,NETS,FIRST,LAST,TRAFFIC\r",
                  "QQ2DEF,BOB,SOUTHTOWN,2,12-20-2026,12-27-2026,2\r",
                  "QQ2HIJ,LEO,ELMWOOD,1,12-20-2026,12-20-2026,1\r",
                  "QQ2JOS,JOS\xC3\x89,SAN JOS\xC3\x89,1,12-20-2026,12-20-2026,1\r",
                  "NET,CHECK-INS,TRAFFIC\r",
                  "12-20-2026 19:30,21,17\r",
                  "12-27-2026 19:30,1,1\r",
              }));
}
