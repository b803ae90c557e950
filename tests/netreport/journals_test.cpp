// Which journal a report reads, and each journal it cannot: named with its path and, for a
// damaged one, its line; a report to a file is written whole or not at all, and never over
// a journal.
#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "harness/scenario.h"
#include "harness/test_journal.h"
#include "journal/journal_format.h"
#include "netreport/netreport.h"
#include "services/console_services.h"
#include "services/system_clock.h"

namespace {

// A journal of a net whose one station is the call given.
std::string NetOf(const std::string& call, const std::string& date = "12-20-2026") {
    return TestJournal({date, "19:30:00", "-05:00"}).CheckIn(call, "ANNA", "NORTHTOWN").Bytes();
}

// A line as no console writes it.
std::string RawLine(const std::string& kind, std::vector<std::string> fields,
                    const std::string& date = "12-20-2026") {
    return EncodeLine({kind, date, "19:30:00-05:00", std::move(fields)}, true);
}

// The report's failure, "" when it was made.
std::string FailureOf(const ReportOptions& options) {
    std::string report, failure;
    const bool made = MakeReport(options, {"12-20-2026", "21:00:00"}, report, failure);
    EXPECT_EQ(made, failure.empty());
    return failure;
}

std::string CsvOf(const std::string& journal = "") {
    ReportOptions options;
    options.kind = ReportKind::csv;
    options.journal = journal;
    std::string report, failure;
    EXPECT_TRUE(MakeReport(options, {"12-20-2026", "21:00:00"}, report, failure)) << failure;
    return report;
}

int NetReport(const std::vector<std::string>& arguments) {
    SystemClock clock;
    return RunNetReport(arguments, clock);
}

}  // namespace

TEST(Journals, TheLastNetIsTheOneInProgressElseTheNewestFiled) {
    Scenario s;
    std::filesystem::create_directory("NETS");
    s.writeFile("NETS/2026-12-06-1930.JNL", NetOf("QQ1OLD", "12-06-2026"));
    s.writeFile("NETS/2026-12-20-1930.JNL", NetOf("QQ1FIRST"));
    s.writeFile("NETS/2026-12-20-1930-2.JNL", NetOf("QQ1SECOND"));
    s.writeFile("NETS/2026-12-20-1930-10.JNL", NetOf("QQ1TENTH"));
    s.writeFile("NETS/NOTES.TXT", "not a journal");
    EXPECT_NE(CsvOf().find("QQ1TENTH"), std::string::npos);

    // A NET.JNL that is no journal was left alone by the console, which went on in NET2.JNL.
    s.writeFile("NET.JNL", "my own notes\n");
    s.writeFile("NET2.JNL", NetOf("QQ1RUNNING"));
    EXPECT_NE(CsvOf().find("QQ1RUNNING"), std::string::npos);
    s.writeFile("NET.JNL", NetOf("QQ1NETJNL"));
    EXPECT_NE(CsvOf().find("QQ1NETJNL"), std::string::npos);
    // A journal named is the one read.
    EXPECT_NE(CsvOf("NETS/2026-12-06-1930.JNL").find("QQ1OLD"), std::string::npos);
    // A net that has not ended is reported as far as it went.
    std::string log, failure;
    ASSERT_TRUE(MakeReport({}, {"12-20-2026", "21:00:00"}, log, failure));
    EXPECT_NE(
        log.find(
            "\n2. OPERATIONAL PERIOD  FROM: 12-20-2026 19:30  TO: 12-20-2026 19:30 (SO FAR)\n"),
        std::string::npos)
        << log;
}

TEST(Journals, ThatCannotBeReadAreNamedWithWhy) {
    TestJournal net;
    net.CheckIn("QQ1ABC", "ANNA", "NORTHTOWN");
    const std::string good = net.Bytes();
    const std::string next = "LINE " + std::to_string(net.NextLine()) + ": ";
    std::string damaged = TestJournal().CheckIn("QQ1ABC", "ANNA", "NORTHTOWN").Bytes();
    damaged[damaged.find("TYPED") + 3] = 'X';  // the third line, with whole lines after it
    TestJournal full;
    for (int n = 1; n <= 200; ++n)
        full.CheckIn("QQ" + std::to_string(n) + "ABC", "ANNA", "NORTHTOWN");
    const std::string fullList = "LINE " + std::to_string(full.NextLine()) + ": ";
    full.Add(CallTyped{"QQ1XYZ", 201});
    const struct {
        std::string bytes;
        std::string failure;
    } cases[] = {
        {"", "NET.JNL: THE FILE IS EMPTY"},
        {"QQ1ABC,ANNA,NORTHTOWN\r\n", "NET.JNL: IT IS NOT A NET'S JOURNAL"},
        {RawLine("JOURNAL", {"3"}),
         "NET.JNL: A JOURNAL OF A LATER VERSION (3), WHICH THIS netreport CANNOT READ"},
        {damaged, "NET.JNL: LINE 3 IS DAMAGED"},
        {good + RawLine("TRAFFIC", {"1", "RADIOGRAM"}),
         "NET.JNL: " + next + "ITS FIELDS ARE NOT THOSE OF A TRAFFIC LINE"},
        {good + RawLine("PASSED", {"ONE", "QQ1ABC", "RADIOGRAM"}),
         "NET.JNL: " + next + "ITS FIELDS ARE NOT THOSE OF A PASSED LINE"},
        {good + RawLine("DROPPED", {"QQ1ABC"}, "2026-12-20"),
         "NET.JNL: " + next + "ITS DATE OR TIME IS NONE"},
        {good + EncodeLine({"DROPPED", "12-20-2026", "19:30:00", {"QQ1ABC"}}, true),
         "NET.JNL: " + next + "ITS DATE OR TIME IS NONE"},
        {good + RawLine("RELAYED", {"QQ1ABC"}),
         "NET.JNL: " + next + "NO CONSOLE WRITES A LINE OF THE KIND RELAYED"},
        {good + RawLine("CONFIRMED", {"2", "QQ2DEF", "BOB", "SOUTHTOWN"}),
         "NET.JNL: " + next + "NO CONSOLE COULD HAVE WRITTEN IT WHERE IT STANDS"},
        {good + RawLine("END", {}) + RawLine("DROPPED", {"QQ1ABC"}),
         "NET.JNL: LINE " + std::to_string(net.NextLine() + 1) +
             ": IT STANDS AFTER THE END OF THE NET"},
        {RawLine("JOURNAL", {"2"}), "NET.JNL: LINE 2: THE NET LINE IS MISSING"},
        {full.Bytes(), "NET.JNL: " + fullList + "NO CONSOLE COULD HAVE WRITTEN IT WHERE IT STANDS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        Scenario s;
        s.writeFile("NET.JNL", c.bytes);
        ReportOptions options;
        options.journal = "NET.JNL";
        EXPECT_EQ(FailureOf(options), c.failure);
    }

    Scenario s;
    EXPECT_EQ(FailureOf({}), "NO NET TO REPORT: NO NET.JNL HERE, AND NO JOURNAL IN NETS/");
    ReportOptions options;
    options.journal = "NETS/2026-12-20-1930.JNL";
    EXPECT_EQ(FailureOf(options), "NETS/2026-12-20-1930.JNL: NO SUCH FILE OR DIRECTORY");
    std::filesystem::create_directory("NETS");
    options.journal = "NETS";
    EXPECT_EQ(FailureOf(options), "NETS: IT IS NOT A PLAIN FILE");
    // Attendance reads every journal, and names the one it cannot.
    s.writeFile("NETS/2026-12-20-1930.JNL", NetOf("QQ1ABC"));
    s.writeFile("NETS/2026-12-21-1930.JNL", damaged);
    options = {};
    options.kind = ReportKind::attendance;
    EXPECT_EQ(FailureOf(options), "NETS/2026-12-21-1930.JNL: LINE 3 IS DAMAGED");
}

TEST(Journals, AReportToAFileIsWrittenWholeOrNotAtAll) {
    Scenario s;
    s.writeFile("NET.JNL", NetOf("QQ1ABC"));
    s.writeFile("REPORT.CSV", "the old report\n");
    ASSERT_EQ(NetReport({"--csv", "-o", "REPORT.CSV"}), 0);
    EXPECT_EQ(s.fileBytes("REPORT.CSV"), CsvOf());

    s.writeFile("REPORT.CSV", "the old report\n");
    InjectWriteFailure(20, ENOSPC);
    EXPECT_EQ(NetReport({"--csv", "-o", "REPORT.CSV"}), 1);
    EXPECT_EQ(s.fileBytes("REPORT.CSV"), "the old report\n");
    EXPECT_EQ(FilesIn(s.directory), (std::vector<std::string>{"NET.JNL", "REPORT.CSV"}));

    // Nor is a journal ever written over, the one read or another.
    const std::string journal = s.fileBytes("NET.JNL");
    EXPECT_EQ(NetReport({"--csv", "-o", "NET.JNL"}), 1);
    EXPECT_EQ(s.fileBytes("NET.JNL"), journal);
    EXPECT_EQ(NetReport({"-o", "NOWHERE/REPORT.TXT"}), 1);
    EXPECT_FALSE(s.fileExists("NOWHERE"));
}
