// The resume's replay takes a journal's lines only where the console could have written them.
#include <gtest/gtest.h>

#include "harness/scenario.h"
#include "journal/journal_format.h"

namespace {

std::string Line(const std::string& kind, std::vector<std::string> fields, bool last = true) {
    return EncodeLine(JournalLine{kind, "12-20-2026", "19:42:07", std::move(fields)}, last);
}

// Between two check-ins of a batch the console goes on to the next call at once: a call
// typed there would overwrite the one waiting in its slot.
TEST(JournalReplay, RefusesACallTypedWhileTheNextOfTheBatchWaits) {
    const std::string good =
        Line("JOURNAL", {"1"}, false) +
        Line("NET", {"tallyrig", "5.8", "COLOUR=1", "CLOCK=0", "LOG-SHEET=0", "SORT-ON-QUIT=0"}) +
        Line("TYPED", {"QQ1ABC", "1"}) + Line("TYPED", {"QQ2DEF", "2"}) +
        Line("COMPLETING", {}, false) + Line("BEGIN", {"1", "QQ1ABC"}, false) +
        Line("STATION", {"ANNA", "NORTHTOWN", "QQ1ABC"}) +
        Line("CONFIRMED", {"1", "QQ1ABC", "ANNA", "NORTHTOWN"}) +
        Line("NO-TRAFFIC", {"19:42:07", "QQ1ABC"}, false) +
        Line("CHECKED-IN", {"1", "1", "QQ1ABC", "ANNA", "NORTHTOWN", "19:42:07"});
    const std::string journal = good + Line("TYPED", {"QQ3GHI", "2"});
    Scenario s;
    s.stationFile({"QQ1ABC,ANNA,NORTHTOWN", "QQ2DEF,BOB,SOUTHTOWN", "QQ3GHI,EVA,NORTHTOWN"});
    s.writeFile("NET.CFG", " 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n").writeFile("NET.JNL", journal);
    s.startAtTitle().passTitle();
    s.expectRow(12, 11, "YOUR COUNT WAS 2; THE LAST CHECK-IN AT 19:42 ON 12-20-2026.");
    s.expectRow(14, 11, "1 LINE OF ITS JOURNAL COULD NOT BE USED: SEE NET.JNL.DAMAGED");
    EXPECT_EQ(s.fileBytes("NET.JNL.DAMAGED"), journal);
    EXPECT_EQ(s.fileBytes("NET.JNL"), good);
}

}  // namespace
