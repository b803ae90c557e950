// The check-in list and its counters as the commands leave them: the slot numbers, the call
// prompt's row and YOUR COUNT after each kind of change, and the faults that lived where
// the commands met the list.
#include <gtest/gtest.h>

#include <functional>

#include "harness/checkins.h"
#include "harness/list_fixture.h"
#include "harness/scenario.h"
#include "net/checkin_list.h"
#include "services/console_services.h"

namespace {

const std::vector<std::string> kStations = {
    "QQ1RTY,RITA,NORTHTOWN", "K5EEE,EDDA,EASTTOWN",    "QQ2DEF,BOB,SOUTHTOWN",
    "QQ3ABC,CARL,WESTTOWN",  "KW1AW,KEN,WETHERSFIELD", "W1AW,HIRAM,NEWINGTON",
};

std::string Blank() { return std::string(80, ' '); }

// A row's text from column 1: each piece at its column, blanks between.
std::string Columns(const std::vector<std::pair<int, std::string>>& pieces) {
    std::string row;
    for (const auto& [column, text] : pieces)
        row += std::string(column - 1 - row.size(), ' ') + text;
    return row;
}

// The row the call prompt waits on, found on the screen.
int PromptRow(Scenario& s) {
    for (int row = 10; row <= 25; ++row)
        if (s.text(row, 24, 13) == "ENTER CALL? _") return row;
    return 0;
}

struct Counters {
    int last, current, pending, promptRow, count;
    bool operator==(const Counters&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counters& c) {
    return out << "last " << c.last << ", current " << c.current << ", pending " << c.pending
               << ", prompt on row " << c.promptRow << ", YOUR COUNT " << c.count;
}

// The counters as the main screen shows them, YOUR COUNT read from the count row, which F2
// with an empty answer draws again.
Counters CountersOf(Scenario& s) {
    s.f2().enter();
    const int count = std::stoi(s.text(23, 47, 4));
    EXPECT_EQ(count, yourCount);
    return {lastSlot, currentSlot, pendingStart, PromptRow(s), count};
}

TEST(CheckInList, EachOperationKeepsTheCountersInStep) {
    const struct {
        const char* what;
        std::function<void(Scenario&)> keys;
        Counters expected;
    } cases[] = {
        {"three calls typed, a batch open",
         [](Scenario& s) { s.type("QQ1A").enter().type("QQ2B").enter().type("QQ3C").enter(); },
         {3, 4, 1, 13, 3}},
        {"a batch completed, two more typed",
         [](Scenario& s) {
             CheckInKnown(s, "RTY");
             s.type("QQ2B").enter().type("QQ3C").enter();
         },
         {3, 4, 2, 12, 3}},
        {"M at the first of two: both wait, the prompt at the top again",
         [](Scenario& s) { s.type("RTY").enter().type("DEF").enter().enter().type("M").enter(); },
         {2, 3, 1, 10, 2}},
        {"S at the first of two: the second takes its slot",
         [](Scenario& s) {
             s.type("RTY").enter().type("DEF").enter().enter().type("S").enter();
             s.enter().enter();  // the second confirmed, without traffic
         },
         {1, 2, 2, 10, 1}},
        {"a station checked in twice counts once",
         [](Scenario& s) {
             CheckInKnown(s, "RTY", {"ONE"});
             CheckInKnown(s, "RTY");
         },
         {2, 3, 3, 10, 1}},
        {"three items take three slots, and the pending call moves behind them",
         [](Scenario& s) {
             s.type("ABC").enter().type("DEF").enter().enter().enter();
             s.type("ONE").enter().type("TWO").enter().type("THREE").enter().enter();
             s.type("M").enter();
         },
         {4, 5, 4, 10, 2}},
        {"a dropped station keeps its slots and its count",
         [](Scenario& s) {
             CheckInKnown(s, "ABC", {"ONE", "TWO"});
             CheckInKnown(s, "DEF");
             s.alt('D').type("C").type("ABC").enter();
         },
         {3, 4, 4, 10, 2}},
        {"a dropped station's further slot deleted: the station is still listed",
         [](Scenario& s) {
             CheckInKnown(s, "ABC", {"ONE", "TWO"});
             CheckInKnown(s, "DEF");
             s.alt('D').type("C").type("ABC").enter();
             s.alt('X').type("ABC").enter().type("2").enter().type("Y");
         },
         {2, 3, 3, 10, 2}},
        {"a completed slot deleted with a batch open: the batch moves down",
         [](Scenario& s) {
             CheckInKnown(s, "RTY");
             s.type("QQ2B").enter();
             s.alt('X').type("RTY").enter().type("Y");
         },
         {1, 2, 1, 11, 1}},
        {"the last slot of a full list deleted",
         [](Scenario& s) {
             std::vector<CheckIn> slots;
             for (int n = 1; n <= 200; ++n)
                 slots.push_back({"QR" + std::to_string(n), "N", "T", "", "19:00:00", ""});
             PutOnList(slots);
             s.alt('X').type("QR200").enter().type("Y");
         },
         {199, 200, 200, 10, 199}},
    };
    for (const auto& c : cases) {
        Scenario s;
        s.stationFile(kStations).start();
        c.keys(s);
        ExpectMainScreen(s, c.expected.promptRow);
        EXPECT_EQ(CountersOf(s), c.expected) << c.what;
    }
}

// A correction's look-up once wrote the call it found into the empty slot that the next typed
// call goes into.
TEST(CheckInList, ACorrectionChangesOnlyTheSlotItCorrects) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "RTY");
    s.alt('E').type("RTY").enter().type("1").type("K5EEE").enter().type("5");
    EXPECT_EQ(CheckInList[1].call, "K5EEE");
    EXPECT_EQ(CheckInList[1].name, "EDDA");
    s.type("LMN").enter();
    EXPECT_EQ(CheckInList[2].call, "");

    s.alt('L');
    s.expectRow(5, 1, Columns({{10, "K5EEE"}, {20, "EDDA"}, {35, "EASTTOWN"}}));
    EXPECT_EQ(s.row(6), Blank());
    s.enter();
    s.alt('C').type("EEE").enter();
    s.expectRow(12, 20, "EDDA, K5EEE IN EASTTOWN IS ON FREQUENCY.");
    EXPECT_EQ(s.row(13), Blank());
    s.enter();
    s.alt('D').type("C").type("EEE").enter();
    EXPECT_EQ(CheckInList[1].call, "K5EEE *");
    EXPECT_EQ(CheckInList[2].call, "");
    EXPECT_EQ(CheckInList[2].scratchCall, "LMN");
}

// A dropped station with a further slot, and another station after it: YOUR COUNT falls
// only with the station's last slot, and never below 0.
TEST(CheckInList, DeletingTheSlotsOfADroppedStationOneAtATime) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ3ABC", {"ONE", "TWO"});
    CheckInKnown(s, "QQ2DEF");
    s.alt('D').type("C").type("QQ3ABC").enter();
    s.expectRow(23, 35, "YOUR COUNT:  2 ");

    // Both of its slots are candidates, whatever form their calls have.
    s.alt('X').type("ABC").enter();
    s.expectRow(4, 1, Columns({{2, "1"}, {8, "QQ3ABC *"}, {19, "CARL"}, {32, "* WESTTOWN"}}));
    s.expectRow(5, 1, Columns({{2, "2"}, {8, "QQ3ABC+ *"}, {19, "CARL"}, {32, "* WESTTOWN"}}));
    EXPECT_EQ(s.row(6), Blank());
    s.type("1").enter().type("Y");
    s.expectRow(23, 35, "YOUR COUNT:  2 ");
    s.alt('X').type("ABC").enter().type("Y");
    s.expectRow(23, 35, "YOUR COUNT:  1 ");
    EXPECT_EQ(CheckInList[1].call, "QQ2DEF");

    // A lone station corrected into two is counted once; deleting both leaves 0, not -1.
    Scenario lone;
    lone.stationFile(kStations).start();
    CheckInKnown(lone, "QQ3ABC", {"ONE", "TWO"});
    lone.alt('E').type("QQ3ABC+").enter().type("1").type("QQ2DEF").enter();
    lone.type("5");
    lone.alt('X').type("QQ3ABC").enter().type("Y");
    lone.expectRow(23, 35, "YOUR COUNT:  0 ");
    lone.alt('X').type("QQ2DEF").enter().type("Y");
    lone.expectRow(23, 35, "YOUR COUNT:  0 ");
}

// A call still waiting in the batch takes its row of the scratch pad with it when it is
// deleted, so that the prompt never walks down the screen.
TEST(CheckInList, DeletingAWaitingCallKeepsThePromptInStep) {
    Scenario s;
    s.stationFile(kStations).start();
    s.type("QQ7AAA").enter();
    for (int round = 1; round <= 16; ++round) {
        s.enter().type("M").enter();  // the first waiting call keeps its call as typed
        const std::string next = "QQ7X" + std::to_string(round);
        s.type(next).enter();
        ExpectMainScreen(s, 11);
        s.alt('X').type(CheckInList[1].call).enter().type("Y");
        ExpectMainScreen(s, 10);
        s.expectRow(23, 35, "YOUR COUNT:  1 ");
        EXPECT_EQ(CheckInList[1].scratchCall, next) << round;
        EXPECT_EQ(lastSlot, 1);
        EXPECT_EQ(pendingStart, 1);
    }
}

// Four check-ins of five items: twenty slots of one call, and every one of them can be
// chosen.
TEST(CheckInList, EveryCandidateOfOneCallCanBeDeleted) {
    Scenario s;
    s.stationFile(kStations).start();
    for (int n = 1; n <= 4; ++n) {
        std::vector<std::string> items;
        for (int k = 1; k <= 5; ++k) items.push_back("ITEM" + std::to_string(10 * n + k));
        CheckInKnown(s, "RTY", items);
    }
    s.alt('X').type("RTY").enter();
    s.expectRow(
        17, 1,
        Columns({{2, "14"}, {8, "QQ1RTY+"}, {19, "RITA"}, {32, "NORTHTOWN"}, {55, "ITEM34"}}));
    s.expectRow(18, 1, "... AND 6 MORE ON THE NEXT PAGE: [ENTER] ALONE TO SEE THEM");
    s.type("20").enter();
    s.expectRow(4, 1, Columns({{10, "QQ1RTY+"}, {20, "RITA"}, {35, "NORTHTOWN"}, {55, "ITEM45"}}));
    s.type("Y");
    EXPECT_EQ(lastSlot, 19);
    EXPECT_EQ(CheckInList[19].traffic, "ITEM44");
    EXPECT_EQ(CheckInList[20].call, "");
}

// A shorter count than the one before it leaves none of its digits behind.
TEST(CheckInList, TheCountRowHoldsOnlyTheCountsShown) {
    Scenario s;
    s.stationFile(kStations).start();
    s.f2().type("1000").enter();
    s.expectRow(23, 4, "PREVIOUS COUNT:  1000 ");
    s.expectRow(23, 61, "TOTAL COUNT:  1000 ");
    s.f2().type("7").enter();
    s.expectRow(23, 1, "   PREVIOUS COUNT:  7" + std::string(13, ' ') + "YOUR COUNT:  0");
    s.expectRow(23, 61, "TOTAL COUNT:  7" + std::string(5, ' '));
}

// The add screen shows each value as stored, however far its reply ran.
TEST(CheckInList, TheAddScreenShowsOnlyTheStoredValues) {
    Scenario s;
    s.stationFile(kStations).start();
    const std::string call = "QQ1ABCDEFGHIJKLM", name(22, 'N'), qth(30, 'Q');
    s.alt('N').type("A").type(call).enter().type(name).enter().type(qth).enter();
    s.expectRow(20, 30, "IS THE ABOVE CORRECT (Y/N)?");
    s.expectRow(10, 30, "CALL    " + call + std::string(42 - call.size(), ' '));
    s.expectRow(12, 30, "NAME    " + name + std::string(42 - name.size(), ' '));
    s.expectRow(14, 30, "QTH     " + qth + std::string(42 - qth.size(), ' '));
}

// W1AW stored after KW1AW, as any sort leaves them: the full call finds its own record, and
// a shorter ending still finds the first call that ends with it.
TEST(CheckInList, AStoredCallThatEndsAnotherIsReachedByItsFullCall) {
    Scenario s;
    s.stationFile(kStations).start();
    s.type("W1AW").enter().enter();
    s.expectRow(2, 25, "W1AW, HIRAM IN NEWINGTON");
    s.type("1AW").enter();
    s.expectRow(2, 25, "KW1AW, KEN IN WETHERSFIELD");
    s.type("W1AW").enter();
    s.expectRow(2, 25, "W1AW, HIRAM IN NEWINGTON");
    s.enter().enter();
    EXPECT_EQ(CheckInList[1].call, "W1AW");

    s.alt('N').type("E").type("W1AW").enter();
    s.expectRow(8, 35, "C = W1AW");
    Scenario deleting;
    deleting.stationFile(kStations).start().alt('N').type("D").type("W1AW").enter();
    deleting.expectRow(16, 18, "W1AW, HIRAM IN NEWINGTON WILL BE DELETED!");
}

// A new station whose call is the ending of a stored one: scratched where the longer call is
// offered, added by hand, then typed in full.
TEST(CheckInList, ANewStationWhoseCallEndsAStoredOneIsAddedAndThenFound) {
    Scenario s;
    s.stationFile({"KW1AW,KEN,WETHERSFIELD"}).start();
    s.type("W1AW").enter().enter();
    s.expectRow(2, 25, "KW1AW, KEN IN WETHERSFIELD");
    s.type("S").enter();
    s.alt('N').type("A").type("W1AW").enter().type("HIRAM").enter().type("NEWINGTON").enter();
    s.type("Y").type("R");
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), "KW1AW,KEN,WETHERSFIELD\r\nW1AW,HIRAM,NEWINGTON\r\n");
    s.type("W1AW").enter().enter();
    s.expectRow(2, 25, "W1AW, HIRAM IN NEWINGTON");
}

}  // namespace
