// netreport's command line: each report and option as it is taken, and each mistake in the
// one line that says what is wrong.
#include <gtest/gtest.h>

#include "netreport/report_options.h"

// Hands argument lists, without a program name, to ParseReportOptions and compares the fields or
// the message it leaves. The first test puts one options object through five parses that succeed;
// ASSERT_TRUE ends it at a failed one, since the expectations that follow read that parse's
// result.
TEST(ReportOptions, TakeEachReportAndWhatTheJournalCannotKnow) {
    ReportOptions o;
    std::string error;
    ASSERT_TRUE(ParseReportOptions({}, o, error));
    EXPECT_EQ(o.kind, ReportKind::ics309);
    EXPECT_EQ(o.journal, "");

    // A value may be the next argument or follow an equals sign, as in --band=2m; the argument
    // that belongs to no option is the journal.
    ASSERT_TRUE(
        ParseReportOptions({"--adif", "--operator", "QQ0NCS NORA LEE", "--band=2m", "--freq",
                            "146.520", "--mode", "FM", "-o", "net.adi", "NETS/2026-12-20-1930.JNL"},
                           o, error))
        << error;
    EXPECT_EQ(o.kind, ReportKind::adif);
    // The operator's value splits at its first space, so the name may hold spaces itself.
    EXPECT_EQ(o.operatorCall, "QQ0NCS");
    EXPECT_EQ(o.operatorName, "NORA LEE");
    EXPECT_EQ(o.band, "2m");
    EXPECT_EQ(o.freq, "146.520");
    EXPECT_EQ(o.mode, "FM");
    EXPECT_EQ(o.output, "net.adi");
    EXPECT_EQ(o.journal, "NETS/2026-12-20-1930.JNL");

    ASSERT_TRUE(
        ParseReportOptions({"--csv", "--utc", "--net", "ARES NET", "--incident=EX 7"}, o, error));
    EXPECT_EQ(o.kind, ReportKind::csv);
    EXPECT_TRUE(o.utc);
    EXPECT_EQ(o.net, "ARES NET");
    EXPECT_EQ(o.incident, "EX 7");

    // Nothing of the command line reaches a report as a control character.
    ASSERT_TRUE(
        ParseReportOptions({"--net", "NET\x1b[2J", "--operator", "QQ0NCS NORA\a"}, o, error));
    // ESC becomes a left arrow and BEL a bullet, their code page 437 pictures; the [2J left behind
    // is plain text and clears no screen.
    EXPECT_EQ(o.net, "NET\u2190[2J");
    EXPECT_EQ(o.operatorName, "NORA\u2022");

    ASSERT_TRUE(ParseReportOptions({"--csv", "--attendance", "2026-12-01"}, o, error));
    // With --attendance, --csv picks the format and is no second report. The year-first date is
    // stored as MM-DD-YYYY, and a lone date leaves the end open.
    EXPECT_EQ(o.kind, ReportKind::attendance);
    EXPECT_TRUE(o.csv);
    EXPECT_EQ(o.from, "12-01-2026");
    EXPECT_EQ(o.to, "");
}

TEST(ReportOptions, RefuseAMistakeInOneLine) {
    // A flag given a value is unknown as a whole, and what follows --attendance is read as a date,
    // even NET.JNL.
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"-x"}, "unknown argument '-x'"},
        {{"--utc=yes"}, "unknown argument '--utc=yes'"},
        {{"--net"}, "--net needs a value"},
        {{"-o"}, "-o needs a value"},
        {{"--operator", ""}, "--operator needs a call sign first: --operator \"CALL NAME\""},
        {{"--adif", "--csv"}, "choose one report: --adif, --csv or --attendance"},
        {{"--attendance", "--adif"}, "choose one report: --adif, --csv or --attendance"},
        {{"A.JNL", "B.JNL"}, "one journal at most, not 'B.JNL' as well"},
        {{"--attendance", "12-32-2026"}, "'12-32-2026' is no date: MM-DD-YYYY or YYYY-MM-DD"},
        {{"--attendance", "NET.JNL"}, "'NET.JNL' is no date: MM-DD-YYYY or YYYY-MM-DD"},
        {{"--attendance", "12-01-2026", "12-31-2026", "01-01-2027"},
         "--attendance takes two dates at most: FROM and TO"},
    };
    for (const auto& c : cases) {
        // The cases share these expectations, so the trace tells which one failed.
        SCOPED_TRACE(c.error);
        ReportOptions o;
        std::string error;
        EXPECT_FALSE(ParseReportOptions(c.arguments, o, error));
        EXPECT_EQ(error, c.error);
    }
}
