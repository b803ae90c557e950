// The net's journal through SIGKILL: a console killed where it waits in the middle of a batch
// is carried on whole.
#include <gtest/gtest.h>

#include "harness/scenario.h"

namespace {

TEST(JournalKill, AtTheSecondCheckInOfABatchTheFirstIsKeptAndTheSecondWaits) {
    Scenario s;
    s.stationFile(NumberedStations(2)).start();
    s.type("QQ1ABC").enter().type("QQ2ABC").enter().enter();
    s.enter().type("DAYTON").enter().enter();
    s.expectRow(2, 25, "QQ2ABC, NAME2 IN TOWN2");
    s.killAndStartAgain();
    s.expectRow(12, 19, "1 CHECK-IN, THE LAST AT 19:30 ON 12-20-2026.");
    EXPECT_EQ(s.row(14), std::string(80, ' ')) << "no line of the journal is left unused";
    s.continueNet('Y');
    s.expectRow(23, 35, "YOUR COUNT:  2 ");
    s.alt('L');
    s.expectRow(5, 10, "QQ1ABC    NAME1          TOWN1               DAYTON           19:30:00");
    s.enter().enter();
    s.expectRow(2, 25, "QQ2ABC, NAME2 IN TOWN2");
}

}  // namespace
