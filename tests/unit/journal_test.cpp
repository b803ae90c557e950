// NET.JNL's lines: what is written reads back the same, whatever the fields hold; a line torn
// by a crash is dropped without a word, and a damaged one stops the reading there.
#include <gtest/gtest.h>

#include "journal/journal_format.h"
#include "journal/journal_writer.h"

namespace {

JournalLine Line(const std::string& kind, std::vector<std::string> fields = {}) {
    return JournalLine{kind, "12-20-2026", "19:42:07", std::move(fields)};
}

const JournalLine kFirst = Line("JOURNAL", {"1"});
const JournalLine kNet = Line("NET", {"tallyrig", "5.8", "COLOUR=1"});

std::string Journal(const std::vector<JournalLine>& lines) {
    std::string bytes;
    for (const JournalLine& line : lines) bytes += EncodeLine(line, true);
    return bytes;
}

std::vector<std::string> Kinds(const JournalRead& read) {
    std::vector<std::string> kinds;
    for (const JournalLine& line : read.lines) kinds.push_back(line.kind);
    return kinds;
}

TEST(JournalLines, AreReadableTextWithTheirCheck) {
    // The CRC-32 of "TYPED\t12-20-2026\t19:42:07\tQQ1ABC\t1".
    EXPECT_EQ(EncodeLine(Line("TYPED", {"QQ1ABC", "1"}), true),
              "TYPED\t12-20-2026\t19:42:07\tQQ1ABC\t1\t=fa7223eb\n");
    EXPECT_EQ(EncodeLine(Line("TYPED", {"QQ1ABC", "1"}), false),
              "TYPED\t12-20-2026\t19:42:07\tQQ1ABC\t1\t+fa7223eb\n");
}

TEST(JournalLines, AnyFieldReadsBackAsItWasWritten) {
    const std::vector<std::string> fields = {
        "", "QQ1ABC/M", "TAB\tIN", "LINE\nEND", "CR\r", "BACK\\SLASH", "\\x41 NOT A BYTE",
        std::string("NUL\0CTRL-Z\x1a", 12), "\x82T\x82 \xe9", "\x7f", "=1c291ca3", "  ", ","};
    const std::string bytes = Journal({kFirst, kNet, Line("STATION", fields)});
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 3) << "one line each";
    const JournalRead read = ReadJournal(bytes);
    ASSERT_EQ(read.status, JournalRead::Status::whole);
    ASSERT_EQ(read.lines.size(), 3u);
    EXPECT_EQ(read.lines[2].fields, fields);
    EXPECT_EQ(read.lines[2].date, "12-20-2026");
    EXPECT_EQ(read.lines[2].time, "19:42:07");
    EXPECT_EQ(read.lineEnds.back(), bytes.size());
}

TEST(JournalLines, ATornLastLineIsDroppedAtEveryByte) {
    const std::string whole = Journal({kFirst, kNet, Line("TYPED", {"QQ1ABC", "1"})});
    const std::string last = EncodeLine(Line("NOTE", {"1", "CALL QQ2DEF AT 8"}), true);
    for (size_t cut = 0; cut < last.size(); ++cut) {
        const JournalRead read = ReadJournal(whole + last.substr(0, cut));
        EXPECT_EQ(read.status, JournalRead::Status::whole) << cut;
        EXPECT_EQ(Kinds(read), (std::vector<std::string>{"JOURNAL", "NET", "TYPED"})) << cut;
    }
    // So is a last line whose bytes were lost (a crash can leave zeros in their place).
    std::string zeroed = last;
    zeroed.replace(5, 10, 10, '\0');
    EXPECT_EQ(ReadJournal(whole + zeroed).status, JournalRead::Status::whole);
    EXPECT_EQ(ReadJournal(whole + std::string(4096, '\0')).lines.size(), 3u);
}

TEST(JournalLines, AnActionCountsOnlyWithItsLastLine) {
    const std::string opened = Journal({kFirst, kNet});
    const std::string begun = EncodeLine(Line("BEGIN", {"1", "ABC"}), false) +
                              EncodeLine(Line("LOGGED-AS", {"QQ1ABC"}), false);
    const std::string done = EncodeLine(Line("STATION", {"ANNA", "NORTHTOWN"}), true);
    EXPECT_EQ(Kinds(ReadJournal(opened + begun)), (std::vector<std::string>{"JOURNAL", "NET"}));
    EXPECT_EQ(ReadJournal(opened + begun + done).lines.size(), 5u);
}

TEST(JournalLines, ADamagedLineBeforeTheLastStopsTheReadingThere) {
    const std::vector<JournalLine> lines = {kFirst, kNet, Line("TYPED", {"QQ1ABC", "1"}),
                                            Line("TYPED", {"QQ2DEF", "2"}),
                                            Line("TYPED", {"QQ3GHI", "3"})};
    const std::string bytes = Journal(lines);
    const size_t thirdStart = Journal({kFirst, kNet}).size();
    const size_t thirdEnd = Journal({kFirst, kNet, lines[2]}).size();
    for (size_t at = thirdStart; at < thirdEnd; ++at) {
        for (char wrong : {'X', '\n', '\0'}) {
            std::string damaged = bytes;
            if (damaged[at] == wrong) continue;
            damaged[at] = wrong;
            const JournalRead read = ReadJournal(damaged);
            SCOPED_TRACE(testing::Message() << "byte " << at << " made " << int(wrong));
            EXPECT_EQ(read.status, JournalRead::Status::damaged);
            EXPECT_EQ(Kinds(read), (std::vector<std::string>{"JOURNAL", "NET"}));
            EXPECT_EQ(read.lineEnds.back(), thirdStart);
            // A line end made a letter joins two lines into one.
            EXPECT_EQ(read.unusedLines, wrong == '\n' ? 4 : at == thirdEnd - 1 ? 2 : 3);
            EXPECT_EQ(read.damagedLine, 3);
        }
    }
}

TEST(JournalLines, AFileThatIsNoJournalOrOfANewerVersionIsNotRead) {
    const struct {
        std::string bytes;
        JournalRead::Status status;
    } cases[] = {
        {"", JournalRead::Status::empty},
        {"QQ1ABC,ANNA,NORTHTOWN\r\n", JournalRead::Status::notJournal},
        {Journal({kNet, kFirst}), JournalRead::Status::notJournal},
        {Journal({Line("JOURNAL", {"one"}), kNet}), JournalRead::Status::notJournal},
        {Journal({Line("JOURNAL", {"3"}), kNet}), JournalRead::Status::newer},
        {Journal({Line("JOURNAL", {"2"}), kNet}), JournalRead::Status::whole},
        {Journal({Line("JOURNAL", {"1"}), kNet}), JournalRead::Status::whole},
    };
    for (const auto& c : cases) {
        const JournalRead read = ReadJournal(c.bytes);
        EXPECT_EQ(read.status, c.status) << testing::PrintToString(c.bytes);
        if (c.status != JournalRead::Status::whole) {
            EXPECT_TRUE(read.lines.empty());
        }
    }
}

TEST(JournalLines, AnEndedNetIsFiledUnderItsStart) {
    EXPECT_EQ(ArchiveName("12-20-2026", "19:42:07", 1), "2026-12-20-1942.JNL");
    EXPECT_EQ(ArchiveName("01-02-2027", "00:05:59", 2), "2027-01-02-0005-2.JNL");
}

}  // namespace
