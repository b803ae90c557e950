// NET.JNL's lines: what is written reads back the same, whatever the fields hold; a line torn
// by a crash is dropped without a word, and a damaged one stops the reading there.
#include <set>

#include <gtest/gtest.h>

#include "journal/journal_format.h"
#include "journal/journal_writer.h"

namespace {

// The time has no offset from UTC, which is the form EntryOf takes only for version 1. The tests
// that use these lines check the reading of lines, and ReadJournal passes date and time through as
// text.
JournalLine Line(const std::string& kind, std::vector<std::string> fields = {}) {
    return JournalLine{kind, "12-20-2026", "19:42:07", std::move(fields)};
}

// A journal must open with this line. Its one field is the format version, and the cases further
// down show 1 and 2 being read and 3 being refused as newer.
const JournalLine kFirst = Line("JOURNAL", {"1"});
const JournalLine kNet = Line("NET", {"tallyrig", "5.8", "COLOUR=1"});

// Each line is encoded as the last of its action, so each one counts by itself. A test that needs
// an unfinished action has to call EncodeLine with false instead.
std::string Journal(const std::vector<JournalLine>& lines) {
    std::string bytes;
    for (const JournalLine& line : lines) bytes += EncodeLine(line, true);
    return bytes;
}

// Reduces a reading to its kinds in order, so one comparison shows both how many lines were kept
// and which ones.
std::vector<std::string> Kinds(const JournalRead& read) {
    std::vector<std::string> kinds;
    for (const JournalLine& line : read.lines) kinds.push_back(line.kind);
    return kinds;
}

// The check covers the text from the kind to the last field, without the tab that follows it. The
// mark before the check is outside it too: "=" ends an action and "+" says more lines follow, yet
// both carry fa7223eb here.
TEST(JournalLines, AreReadableTextWithTheirCheck) {
    // The CRC-32 of "TYPED\t12-20-2026\t19:42:07\tQQ1ABC\t1".
    EXPECT_EQ(EncodeLine(Line("TYPED", {"QQ1ABC", "1"}), true),
              "TYPED\t12-20-2026\t19:42:07\tQQ1ABC\t1\t=fa7223eb\n");
    EXPECT_EQ(EncodeLine(Line("TYPED", {"QQ1ABC", "1"}), false),
              "TYPED\t12-20-2026\t19:42:07\tQQ1ABC\t1\t+fa7223eb\n");
}

TEST(JournalLines, AnyFieldReadsBackAsItWasWritten) {
    // Each field holds something that could be taken for the format itself: the tab that parts
    // fields, the line feed that ends lines, the backslash, text that looks like an escape, or
    // text that looks like a check. The NUL field needs its explicit length, since a plain literal
    // would stop at the first NUL; 12 also takes in the literal's closing NUL, so that field ends
    // in one.
    const std::vector<std::string> fields = {"",
                                             "QQ1ABC/M",
                                             "TAB\tIN",
                                             "LINE\nEND",
                                             "CR\r",
                                             "BACK\\SLASH",
                                             "\\x41 NOT A BYTE",
                                             std::string("NUL\0CTRL-Z\x1a", 12),
                                             "\x82T\x82 \xe9",
                                             "\x7f",
                                             "=1c291ca3",
                                             "  ",
                                             ","};
    const std::string bytes = Journal({kFirst, kNet, Line("STATION", fields)});
    // The field with a line feed inside must not put a raw one into the file, or the STATION line
    // would be cut in two and the count would be 4.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 3) << "one line each";
    const JournalRead read = ReadJournal(bytes);
    ASSERT_EQ(read.status, JournalRead::Status::whole);
    ASSERT_EQ(read.lines.size(), 3u);
    EXPECT_EQ(read.lines[2].fields, fields);
    EXPECT_EQ(read.lines[2].date, "12-20-2026");
    EXPECT_EQ(read.lines[2].time, "19:42:07");
    // A line's end is the offset just past its line feed, so for a journal read whole the last one
    // equals the size of the file.
    EXPECT_EQ(read.lineEnds.back(), bytes.size());
}

TEST(JournalLines, ATornLastLineIsDroppedAtEveryByte) {
    const std::string whole = Journal({kFirst, kNet, Line("TYPED", {"QQ1ABC", "1"})});
    const std::string last = EncodeLine(Line("NOTE", {"1", "CALL QQ2DEF AT 8"}), true);
    // The cuts run from nothing written up to everything but the final line feed. Even that last
    // cut is dropped: a line whose text and check are complete does not count until its line feed
    // is there.
    for (size_t cut = 0; cut < last.size(); ++cut) {
        const JournalRead read = ReadJournal(whole + last.substr(0, cut));
        EXPECT_EQ(read.status, JournalRead::Status::whole) << cut;
        EXPECT_EQ(Kinds(read), (std::vector<std::string>{"JOURNAL", "NET", "TYPED"})) << cut;
    }
    // So is a last line whose bytes were lost (a crash can leave zeros in their place).
    std::string zeroed = last;
    // Offset 5 follows "NOTE" and its tab, so these ten zeros overwrite exactly the date. The
    // length and the line feed stay, and only the content is wrong.
    zeroed.replace(5, 10, 10, '\0');
    EXPECT_EQ(ReadJournal(whole + zeroed).status, JournalRead::Status::whole);
    // A block of zeros has no line feed at all, so it is one torn line and the three lines before
    // it remain.
    EXPECT_EQ(ReadJournal(whole + std::string(4096, '\0')).lines.size(), 3u);
}

TEST(JournalLines, AnActionCountsOnlyWithItsLastLine) {
    const std::string opened = Journal({kFirst, kNet});
    // Both lines are encoded with false, so they wait for a closing line. Without one, both are
    // left out of the reading; once the STATION line follows, the two opening lines and the three
    // of the action make 5.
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
    // Every byte of the third line is damaged in turn, its check and its line feed included. Two
    // good lines follow it, so the reader cannot take the damage for a torn end and must report
    // it.
    for (size_t at = thirdStart; at < thirdEnd; ++at) {
        for (char wrong : {'X', '\n', '\0'}) {
            std::string damaged = bytes;
            // A byte that already has this value would leave the journal undamaged, as when the
            // line's own line feed is replaced by a line feed.
            if (damaged[at] == wrong) continue;
            damaged[at] = wrong;
            const JournalRead read = ReadJournal(damaged);
            SCOPED_TRACE(testing::Message() << "byte " << at << " made " << int(wrong));
            EXPECT_EQ(read.status, JournalRead::Status::damaged);
            EXPECT_EQ(Kinds(read), (std::vector<std::string>{"JOURNAL", "NET"}));
            // The last good end is where the damaged line starts, so nothing of that line is
            // counted as read.
            EXPECT_EQ(read.lineEnds.back(), thirdStart);
            // A line end made a letter joins two lines into one.
            EXPECT_EQ(read.unusedLines, wrong == '\n' ? 4 : at == thirdEnd - 1 ? 2 : 3);
            // Lines are counted from 1, so the line after JOURNAL and NET is 3.
            EXPECT_EQ(read.damagedLine, 3);
        }
    }
}

TEST(JournalLines, AFileThatIsNoJournalOrOfANewerVersionIsNotRead) {
    // A journal is known by its first line alone: the right kind in second place, or a version
    // that is not a number, makes it no journal.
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
            // A refused file gives no lines at all, not even the ones that would decode, as in the
            // version 3 case.
            EXPECT_TRUE(read.lines.empty());
        }
    }
}

// Each kind of event as its line holds it, every field a value of its own, so that a field
// out of its place shows.
TEST(JournalEvents, EachKindIsWrittenInItsOwnWordsAndReadBackAsItself) {
    // The offset is a part of its own here but is written straight after the time, as
    // 19:42:07-05:00.
    const Moment at{"12-20-2026", "19:42:07", "-05:00"};
    const struct {
        JournalEvent event;
        std::string line;  // without its check
    } kinds[] = {
        {JournalOpened{2}, "JOURNAL\t2"},
        {NetOpened{"tallyrig", "5.9", {"COLOUR=1", "CLOCK=0"}},
         "NET\ttallyrig\t5.9\tCOLOUR=1\tCLOCK=0"},
        {NetEnded{}, "END"},
        {CallTyped{"QQ1ABC", 3}, "TYPED\tQQ1ABC\t3"},
        {BatchCompleting{}, "COMPLETING"},
        {CheckInBegun{3, "ABC"}, "BEGIN\t3\tABC"},
        {TypedCallReplaced{"QQ1ABC"}, "TYPED-AS\tQQ1ABC"},
        {CallLogged{"QQ1ABC"}, "LOGGED-AS\tQQ1ABC"},
        {StationGiven{"ANNA", "NORTHTOWN", "QQ1ABC"}, "STATION\tANNA\tNORTHTOWN\tQQ1ABC"},
        {CallScratched{3, "QQ1ABC"}, "SCRATCHED\t3\tQQ1ABC"},
        {TypingResumed{}, "MORE"},
        {CheckInConfirmed{3, "QQ1ABC", "ANNA", "NORTHTOWN"},
         "CONFIRMED\t3\tQQ1ABC\tANNA\tNORTHTOWN"},
        {TrafficTaken{2, "RADIOGRAM 12", "19:41:30", "QQ1ABC"},
         "TRAFFIC\t2\tRADIOGRAM 12\t19:41:30\tQQ1ABC"},
        {NoTrafficTaken{"19:41:30", "QQ1ABC"}, "NO-TRAFFIC\t19:41:30\tQQ1ABC"},
        {CheckInClosed{3, 4, "QQ1ABC", "ANNA", "NORTHTOWN", "19:41:30"},
         "CHECKED-IN\t3\t4\tQQ1ABC\tANNA\tNORTHTOWN\t19:41:30"},
        {ItemPassed{4, "QQ1ABC+", "RADIOGRAM 12"}, "PASSED\t4\tQQ1ABC+\tRADIOGRAM 12"},
        {ItemCancelled{4, "QQ1ABC+", "RADIOGRAM 12"}, "CANCELLED\t4\tQQ1ABC+\tRADIOGRAM 12"},
        {StationDropped{"QQ1ABC"}, "DROPPED\tQQ1ABC"},
        {CallCorrected{3, "QQ1ABD", "QQ1ABC"}, "CALL-CORRECTED\t3\tQQ1ABD\tQQ1ABC"},
        {NameCorrected{3, "ANN", "ANNA", "QQ1ABC"}, "NAME-CORRECTED\t3\tANN\tANNA\tQQ1ABC"},
        {QthCorrected{3, "SOUTH", "NORTH", "QQ1ABC"}, "QTH-CORRECTED\t3\tSOUTH\tNORTH\tQQ1ABC"},
        {ItemCorrected{4, "RG 13", "RG 12", "QQ1ABC+"},
         "TRAFFIC-CORRECTED\t4\tRG 13\tRG 12\tQQ1ABC+"},
        {SlotRemoved{3, "QQ1ABC"}, "REMOVED\t3\tQQ1ABC"},
        {AlertGiven{18, "QQ2DEF IS LOOKING FOR YOU", "QQ2DEF", "QQ1ABC", 3},
         "ALERT\t18\tQQ2DEF IS LOOKING FOR YOU\tQQ2DEF\tQQ1ABC\t3"},
        {AlertsCleared{}, "ALERTS-CLEARED"},
        {AlertRowsBlanked{}, "ALERT-ROWS-BLANKED"},
        {NotOnFrequency{"RADIOGRAM 12"}, "NOT-ON-FREQUENCY\tRADIOGRAM 12"},
        {ContactAsked{2, "QQ2DEF"}, "CONTACT-ASKED\t2\tQQ2DEF"},
        {ContactAnswered{"N"}, "CONTACT-ANSWERED\tN"},
        {PreviousCountGiven{12}, "PREVIOUS-COUNT\t12"},
        {LogSheetHeading{}, "LOG-HEADING"},
        {LogSheetPrinted{123456789012}, "LOG-PRINTED\t123456789012"},
        {LogSheetLine{"QQ1ABC", "ANNA", "NORTHTOWN", "19:41:30", 2, 7},
         "LOG-LINE\tQQ1ABC\tANNA\tNORTHTOWN\t19:41:30\t2\t7"},
        {NoteStored{1, "CALL QQ9 AT 8"}, "NOTE\t1\tCALL QQ9 AT 8"},
        {NoteRetyped{1, "CALL QQ9 AT 9"}, "NOTE-RETYPED\t1\tCALL QQ9 AT 9"},
        {NoteDeleted{1, "CALL QQ9 AT 9"}, "NOTE-DELETED\t1\tCALL QQ9 AT 9"},
        {NotesCleared{}, "NOTES-CLEARED"},
        {StationAdded{"QQ7NEW", "DAN", "LAKE"}, "NEW-STATION\tQQ7NEW\tDAN\tLAKE"},
        {StationFileSorted{}, "SORTED"},
    };
    // Holds which alternatives of the variant the table has covered. As a set it counts a kind
    // once however many rows it has, so the comparison after the loop fails when a new kind of
    // event gets no row.
    std::set<size_t> alternatives;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.line);
        alternatives.insert(k.event.index());
        // For a kind without fields, such as END, find gives npos and substr returns the whole
        // text, which leaves nothing to add after the time below.
        const std::string kind = k.line.substr(0, k.line.find('\t'));
        // Date and time go between the kind and its fields: "REMOVED\t3\tQQ1ABC" becomes
        // "REMOVED\t12-20-2026\t19:42:07-05:00\t3\tQQ1ABC".
        const std::string line = kind + "\t12-20-2026\t19:42:07-05:00" + k.line.substr(kind.size());
        const std::string bytes = EncodeLine(LineOf(k.event, at), true);
        // The 11 bytes cut off are the tab, the mark, the eight hexadecimal digits of the check
        // and the line feed.
        EXPECT_EQ(bytes.substr(0, bytes.size() - 11), line);

        const JournalRead read = ReadJournal(Journal({kFirst, kNet}) + bytes);
        ASSERT_EQ(read.lines.size(), 3u);
        std::string why;
        // The version comes from the caller, not from the JOURNAL line in front, which says 1
        // here. It has to be 2, because version 1 refuses a time with an offset.
        const std::optional<JournalEntry> entry = EntryOf(read.lines[2], 2, why);
        ASSERT_TRUE(entry) << why;
        EXPECT_EQ(entry->at, at);
        EXPECT_EQ(entry->event.index(), k.event.index());
        // Encoding the decoded event again compares all its written fields at once, so a field
        // lost or swapped in decoding shows as different bytes.
        EXPECT_EQ(EncodeLine(LineOf(entry->event, entry->at), true), bytes);
    }
    EXPECT_EQ(alternatives.size(), std::variant_size_v<JournalEvent>) << "a kind left out";
}

// What the event decoding refuses, in the reports' words; a field past a kind's own is read
// past, as a later program of the same version may write one.
TEST(JournalEvents, ALineNotOfItsKindIsNamedWithWhy) {
    // An empty reason marks a line that must be accepted. The form of the time depends on the
    // version: 2 needs the offset and 1 must not have it. A slot must be a plain number: a word, a
    // minus sign and seven digits are refused, while 000003 passes. A field that older lines may
    // lack must still be valid when present, hence the refused "X".
    const struct {
        JournalLine line;
        int version;
        std::string why;
    } cases[] = {
        {{"TRAFFIC", "12-20-2026", "19:42:07-05:00", {"1", "RADIOGRAM"}},
         2,
         "ITS FIELDS ARE NOT THOSE OF A TRAFFIC LINE"},
        {{"REMOVED", "12-20-2026", "19:42:07-05:00", {"THREE", "QQ1ABC"}},
         2,
         "ITS FIELDS ARE NOT THOSE OF A REMOVED LINE"},
        {{"REMOVED", "12-20-2026", "19:42:07-05:00", {"-3", "QQ1ABC"}},
         2,
         "ITS FIELDS ARE NOT THOSE OF A REMOVED LINE"},
        {{"REMOVED", "12-20-2026", "19:42:07-05:00", {"1234567", "QQ1ABC"}},
         2,
         "ITS FIELDS ARE NOT THOSE OF A REMOVED LINE"},
        {{"RELAYED", "12-20-2026", "19:42:07-05:00", {}},
         2,
         "NO CONSOLE WRITES A LINE OF THE KIND RELAYED"},
        {{"END", "2026-12-20", "19:42:07-05:00", {}}, 2, "ITS DATE OR TIME IS NONE"},
        {{"END", "12-20-2026", "19:42:07", {}}, 2, "ITS DATE OR TIME IS NONE"},
        {{"END", "12-20-2026", "19:42:07-05:00", {}}, 1, "ITS DATE OR TIME IS NONE"},
        {{"END", "12-20-2026", "19:42:07*05:00", {}}, 2, "ITS DATE OR TIME IS NONE"},
        {{"END", "12-20-2026", "19:42:07", {}}, 1, ""},
        {{"END", "12-20-2026", "19:42:07+01:00", {}}, 2, ""},
        {{"REMOVED", "12-20-2026", "19:42:07-05:00", {"000003", "QQ1ABC", "LATER"}}, 2, ""},
        // A field added later is missing from the lines written before it.
        {{"ALERT", "12-20-2026", "19:42:07", {"17", "ANNA CALL BOB", "QQ2DEF", "QQ1ABC"}}, 1, ""},
        {{"ALERT", "12-20-2026", "19:42:07", {"17", "ANNA CALL BOB", "QQ2DEF", "QQ1ABC", "X"}},
         1,
         "ITS FIELDS ARE NOT THOSE OF A ALERT LINE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.kind + " " + c.line.time);
        std::string why;
        const std::optional<JournalEntry> entry = EntryOf(c.line, c.version, why);
        EXPECT_EQ(entry.has_value(), c.why.empty());
        // The reason is compared only for refused lines; an accepted one has none to check.
        if (entry) continue;
        EXPECT_EQ(why, c.why);
    }
    std::string why;
    // The table shows only that this line is accepted. Here its value is checked as well: the
    // leading zeros still give 3, and the extra field does not shift the others.
    const auto removed =
        EntryOf({"REMOVED", "12-20-2026", "19:42:07-05:00", {"000003", "QQ1ABC", "LATER"}}, 2, why);
    ASSERT_TRUE(removed);
    EXPECT_EQ(std::get<SlotRemoved>(removed->event).slot, 3);
}

// The date is turned round to year, month, day, and the seconds are dropped, so 00:05:59 gives
// 0005. Two nets begun in the same minute would then share a name; the number tells them apart,
// and 1 adds no suffix while 2 adds "-2".
TEST(JournalLines, AnEndedNetIsFiledUnderItsStart) {
    EXPECT_EQ(ArchiveName("12-20-2026", "19:42:07", 1), "2026-12-20-1942.JNL");
    EXPECT_EQ(ArchiveName("01-02-2027", "00:05:59", 2), "2027-01-02-0005-2.JNL");
}

}  // namespace
