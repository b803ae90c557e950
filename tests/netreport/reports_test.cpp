// The reports of nets the console ran: the communications log to the byte, page by page; the
// same reports of a net that was killed and carried on as of one that never was; the times
// in UTC; the attendance over three nets, and on the first and last days it is asked for.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "harness/checkins.h"
#include "harness/scenario.h"
#include "harness/test_journal.h"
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
std::string Report(const ReportOptions& options, const Moment& prepared = kPrepared) {
    std::string report, failure;
    EXPECT_TRUE(MakeReport(options, prepared, report, failure)) << failure;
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

// The dates given are days of the period: a net on the first and one on the last count, the
// nets the day before and the day after do not.
TEST(Attendance, TakesTheNetsOfTheFirstAndTheLastDay) {
    Scenario s;
    std::filesystem::create_directory("NETS");
    auto net = [&](int day, const std::vector<std::string>& calls) {
        const std::string date = "12-" + std::to_string(day) + "-2026";
        TestJournal journal({date, "19:30:00", "-06:00"});
        for (const std::string& call : calls) journal.CheckIn(call, "ANNA", "NORTHTOWN", {"ITEM"});
        s.writeFile("NETS/2026-12-" + std::to_string(day) + "-1930.JNL", journal.Bytes());
    };
    net(12, {"QQ1DAY"});
    net(13, {"QQ2DEF"});
    net(20, {"QQ2DEF", "QQ3GHI"});
    net(21, {"QQ4DAY"});

    ReportOptions options = Options(ReportKind::attendance);
    options.from = "12-13-2026";
    options.to = "12-20-2026";
    EXPECT_EQ(Report(options),
              "ATTENDANCE: NETS FROM 12-13-2026 TO 12-20-2026\n"
              "\n"
              "CALL       NAME           QTH                NETS FIRST      LAST       TRAFFIC\n"
              "---------- -------------- ------------------ ---- ---------- ---------- -------\n"
              "QQ2DEF     ANNA           NORTHTOWN             2 12-13-2026 12-20-2026       2\n"
              "QQ3GHI     ANNA           NORTHTOWN             1 12-20-2026 12-20-2026       1\n"
              "\n"
              "NET               CHECK-INS  TRAFFIC\n"
              "----------------  ---------  -------\n"
              "12-13-2026 19:30          1        1\n"
              "12-20-2026 19:30          2        2\n"
              "----------------  ---------  -------\n"
              "2 NETS                    3        3\n");
}

TEST(Journals, ThatTheConsoleWroteHoldTheirEventsLineByLine) {
    Scenario s;
    RunFirstFixtureNet(s);
    RunSecondFixtureNet(s);
    RunThirdFixtureNet(s);
    for (const std::string& name : FilesIn(s.directory + "/NETS")) {
        SCOPED_TRACE(name);
        ExpectEachLineWrittenAgainTheSame(s.fileBytes("NETS/" + name));
    }
    ExpectEachLineWrittenAgainTheSame(VersionOneJournal());
}

// The console's zone is the net's: Chicago's, whose rule the machine need not know by name.
constexpr const char* kChicago = "CST6CDT,M3.2.0,M11.1.0";

struct ClockReading {
    LocalTime time;
    int utcOffset;
};

// A net of one check-in at each reading of the console's clock, ended by a quit.
void RunNetAt(Scenario& s, const std::vector<ClockReading>& readings) {
    const std::string calls[] = {"QQ1ABC", "QQ2DEF", "QQ3GHI"};
    s.device.clock.Set(readings[0].time);
    s.device.clock.utcOffset = readings[0].utcOffset;
    s.stationFile(kFixtureStations).start();
    for (size_t i = 0; i < readings.size(); ++i) {
        s.device.clock.Set(readings[i].time);
        s.device.clock.utcOffset = readings[i].utcOffset;
        CheckInKnown(s, calls[i]);
    }
    s.alt('Q').type("Y");
    ASSERT_TRUE(s.ended());
}

// Every report of the net, made on a machine in the zone given.
std::vector<std::string> ReportsMadeIn(const char* zone, const Moment& prepared) {
    FixedTimeZone machine(zone);
    std::vector<std::string> reports;
    for (ReportKind kind : {ReportKind::ics309, ReportKind::csv, ReportKind::adif}) {
        ReportOptions options = Options(kind);
        reports.push_back(Report(options, prepared));
        options.utc = true;
        reports.push_back(Report(options, prepared));
    }
    return reports;
}

TEST(Reports, InUtcTakeTheOffsetTheJournalGivesWhateverTheMachinesZone) {
    const struct {
        const char* what;
        std::vector<ClockReading> readings;
        std::vector<std::string> timesOn;  // the ADIF's, in UTC
    } nets[] = {
        {"a summer evening",
         {{{2026, 7, 12, 19, 30, 0, 0}, -300}},
         {"<QSO_DATE:8>20260713 <TIME_ON:6>003000"}},
        {"the night the clocks go back",
         {{{2026, 11, 1, 1, 40, 0, 0}, -300},
          {{2026, 11, 1, 1, 55, 0, 0}, -300},
          {{2026, 11, 1, 1, 10, 0, 0}, -360}},
         {"<QSO_DATE:8>20261101 <TIME_ON:6>064000", "<QSO_DATE:8>20261101 <TIME_ON:6>065500",
          "<QSO_DATE:8>20261101 <TIME_ON:6>071000"}},
    };
    for (const auto& net : nets) {
        SCOPED_TRACE(net.what);
        Scenario s;
        RunNetAt(s, net.readings);
        // Prepared by the clock of a machine elsewhere, which says its own offset.
        const Moment prepared{"11-01-2026", "12:00:00", "+00:00"};
        const std::vector<std::string> inChicago = ReportsMadeIn(kChicago, prepared);
        EXPECT_EQ(ReportsMadeIn("UTC", prepared), inChicago);
        EXPECT_EQ(ReportsMadeIn("JST-9", prepared), inChicago);
        const std::string& adif = inChicago[5];
        size_t at = 0;
        for (const std::string& on : net.timesOn) {
            at = adif.find(on, at);
            EXPECT_NE(at, std::string::npos) << on << " in order in\n" << adif;
        }
    }
}

TEST(CommunicationsLog, IsPreparedInTheNetsOwnTime) {
    Scenario s;
    RunNetAt(s, {{{2026, 12, 20, 19, 30, 0, 0}, -360}});
    FixedTimeZone machine("UTC");
    const std::string log =
        Report(Options(ReportKind::ics309), {"12-21-2026", "03:00:00", "+00:00"});
    EXPECT_NE(log.find("7. DATE AND TIME PREPARED: 12-20-2026 21:00\n"), std::string::npos) << log;
}

// Written before the journal said its zone: read and reported as it was, its UTC reckoned by
// this machine's zone, and the reports say so.
TEST(Reports, OfAVersionOneJournalAreThoseOfTheSameNetInVersionTwo) {
    std::vector<std::string> versionTwo;
    {
        Scenario s;
        RunThirdFixtureNet(s);
        FixedTimeZone zone("EST5EDT");
        for (bool utc : {false, true}) {
            ReportOptions options = Options(ReportKind::ics309);
            options.utc = utc;
            versionTwo.push_back(Report(options));
        }
    }
    Scenario s;
    s.writeFile("NET-1.JNL", VersionOneJournal());
    FixedTimeZone zone("EST5EDT");
    ReportOptions options = Options(ReportKind::ics309);
    options.journal = "NET-1.JNL";
    EXPECT_EQ(Report(options), versionTwo[0]);
    EXPECT_EQ(Report(options), Expected("third_net.ics309.txt", Report(options)));

    options.utc = true;
    std::string report, failure;
    std::vector<std::string> notices;
    ASSERT_TRUE(MakeReport(options, kPrepared, report, failure, &notices)) << failure;
    std::string expected = versionTwo[1];
    for (size_t at = 0; (at = expected.find("TIMES ARE UTC\n", at)) != std::string::npos; ++at)
        expected.replace(at - 28, 41, "TIMES ARE UTC BY THIS MACHINE'S TIME ZONE");
    EXPECT_EQ(report, expected);
    EXPECT_EQ(notices,
              std::vector<std::string>{
                  "NET-1.JNL: ITS JOURNAL (VERSION 1) GIVES LOCAL TIME ONLY: ITS TIMES ARE "
                  "MADE UTC BY THIS MACHINE'S TIME ZONE"});

    options = Options(ReportKind::adif);
    options.journal = "NET-1.JNL";
    EXPECT_NE(Report(options).find("; its times made UTC by this machine's time zone\r\n"),
              std::string::npos);
}
