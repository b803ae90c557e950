// The commands that only read the check-in list: list entries, list traffic, find city and
// find call, on lists filled through the real check-in flow.
#include <gtest/gtest.h>

#include "harness/checkins.h"
#include "harness/scenario.h"
#include "net/console_state.h"
#include "services/console_services.h"

namespace {

// Fills the check-in list by typing calls and traffic as an operator would, then sends an Alt key
// and compares the screen with exact text at 1-based rows and columns. A message that goes away by
// itself is read from the snapshot kept at its pause, because the main screen is already back when
// the key call returns; a listing waits for a key and is read from the live screen. A station's
// first traffic item shares the slot of its call, and further items take continuation slots whose
// call ends in a plus sign, so many expected rows follow from counting slots.
constexpr int kCyan = 3, kYellow = 14, kBlue = 1;

// The records overlap on purpose, and changing one can empty a search test of its meaning: two
// calls end in ABC, two towns are NORTHTOWN, CHAT HILL and CHATHAM part only after CHAT, and
// QQ5ABCD is one character wider than the others.
const std::vector<std::string> kStations = {
    "QQ1ABC,ANNA,NORTHTOWN", "QQ2DEF,BOB,SOUTHTOWN",  "QQ3GHI,EVA,NORTHTOWN",
    "QQ9XYZ,DORA,WESTTOWN",  "QQ3ABC,CARL,CHAT HILL", "QQ4JKL,FRED,CHATHAM",
    "QQ5ABCD,GINA,EASTTOWN",
};

std::string Blank() { return std::string(80, ' '); }

// ---- Every command on an empty list -------------------------------------------------------

TEST(ListCommands, EachSaysSoOnAnEmptyListForThreeSeconds) {
    const struct {
        char key;
        int row, column;
        const char* text;
        int colour;
    } cases[] = {
        {'L', 12, 26, "THERE ARE NO ENTRIES TO LIST", kYellow},
        {'T', 12, 20, "THERE ARE NO ENTRIES TO LIST TRAFFIC FOR!", kYellow},
        {'F', 12, 20, "THERE ARE NO CITIES ENTERED TO SEARCH!", kYellow},
        {'C', 12, 26, "THERE ARE NO CALLS ENTERED!", kYellow},
        {'D', 12, 16, "THERE ARE NO CALLS OR TRAFFIC ENTERED TO DROP!", kYellow},
        {'E', 12, 25, "THERE ARE NO ENTRIES TO EDIT!", kYellow},
        {'X', 12, 25, "THERE ARE NO ENTRIES TO DELETE!", kCyan},
    };
    // One scenario serves all seven keys, so each command must also leave the console ready for
    // the next one.
    Scenario s;
    s.stationFile(kStations).start();
    for (const auto& c : cases) {
        // Counted before the key, so that exactly one new pause is demanded. Without the ASSERT
        // below, a command that showed nothing would be compared with the snapshot of the command
        // before it.
        size_t pauses = s.device.pauseScreens.size();
        s.alt(c.key);
        ASSERT_EQ(s.device.pauseScreens.size(), pauses + 1) << c.key;
        EXPECT_EQ(PausedText(s, c.row, c.column, Len(c.text)), c.text) << c.key;
        // Cells are indexed from 0, the table's rows and columns from 1.
        EXPECT_EQ(s.pauseScreen().cells[c.row - 1][c.column - 1].fg, c.colour)
            << c.key;
        EXPECT_EQ(s.device.clock.sleeps.back(), 3) << c.key;
        ExpectMainScreen(s);
    }
    EXPECT_TRUE(s.takeSounds().empty());
}

// ---- List entries ---------------------------------------------------------------------------

TEST(ListEntries, EverySlotAsStoredWithItsContinuationSlotsAndTimes) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ1ABC", {"ONE"});
    // The two waits of five seconds add up to the difference between 19:30:00 and 19:30:10 in the
    // time column.
    s.wait(5);
    CheckInKnown(s, "QQ2DEF");
    s.wait(5);
    // The first Enter accepts the call, the second ends the batch and the third takes the station
    // shown. After that each reply is a traffic item, and the empty one on the next line closes
    // the traffic.
    s.type("QQ1ABC").enter().enter().enter().type("TWO").enter().type("THREE").enter();
    s.enter();
    s.alt('L');
    s.expectRow(3, 1,
                "         CALL      NAME             QTH               TRAFFIC            TIME");
    EXPECT_EQ(s.row(4), std::string(79, '-') + " ");
    s.expectRow(5, 10, "QQ1ABC    ANNA           NORTHTOWN           ONE              19:30:00");
    // The blanks after SOUTHTOWN are part of the expectation: a station without traffic leaves
    // that column empty.
    s.expectRow(6, 10, "QQ2DEF    BOB            SOUTHTOWN                            ");
    s.expectRow(7, 10, "QQ1ABC    ANNA           NORTHTOWN           TWO              19:30:10");
    s.expectRow(8, 10, "QQ1ABC+   ANNA           NORTHTOWN           THREE            19:30:10");
    EXPECT_EQ(s.row(9), Blank());
    s.expectRow(10, 28, "END OF LIST SO FAR.....");
    s.expectColour(5, 10, kCyan, kBlue);
    s.expectColour(10, 28, kYellow);
    s.expectRow(23, 20, "HIT ANY KEY TO RETURN TO THE SCRATCH PAD!");
    s.expectColour(23, 20, kYellow);
    s.type("Z");
    ExpectMainScreen(s);
    // Four slots but a count of 2: neither the continuation slot nor the second check-in of QQ1ABC
    // raises the count.
    EXPECT_EQ(lastSlot, 4);
    s.expectRow(23, 35, "YOUR COUNT:  2 ");
}

// Three stations with five items each make 15 slots, which stand on rows 5 to 19. The end line
// comes two rows below the last slot, on row 21, and must wait for the second page once a
// sixteenth slot exists.
TEST(ListEntries, FifteenSlotsAreOnePageAndTheSixteenthTurnsIt) {
    Scenario s;
    s.stationFile(kStations).start();
    for (const char* call : {"QQ1ABC", "QQ2DEF", "QQ3GHI"})
        CheckInKnown(s, call, {"M1", "M2", "M3", "M4", "M5"});
    s.alt('L');
    s.expectRow(19, 10, "QQ3GHI+");
    s.expectRow(21, 28, "END OF LIST SO FAR.....");
    s.expectRow(23, 20, "HIT ANY KEY TO RETURN TO THE SCRATCH PAD!");
    s.enter();

    CheckInKnown(s, "QQ9XYZ");
    s.alt('L');
    s.expectRow(19, 10, "QQ3GHI+");
    s.expectRow(23, 26, "(PRESS ANY KEY TO CONTINUE LISTING)");
    s.expectColour(23, 26, kYellow);
    EXPECT_EQ(s.row(21), Blank());
    s.type("Q");  // any key goes on; none leaves early
    // The heading of this page has QTH two columns further left than the first page's, so the two
    // expected texts cannot be shared.
    s.expectRow(3, 1,
                "         CALL      NAME           QTH                 TRAFFIC            TIME");
    s.expectRow(5, 10, "QQ9XYZ    DORA           WESTTOWN");
    s.expectRow(7, 28, "END OF LIST SO FAR.....");
    s.escape();
    ExpectMainScreen(s);
}

// Slot 1 takes row 5, slot 2 spills over rows 6 and 7, and the pending call in slot 3 leaves row 8
// empty instead of being skipped. The end line is therefore on row 10, two below that empty row.
TEST(ListEntries, DroppedMarksWideCallsAndAnOpenBatch) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ5ABCD", {"ONE", "TWO"});
    s.alt('D').type("C").type("ABCD").enter();  // the only station ending so: dropped at once
    s.type("QQ2DEF").enter();                   // a typed call whose details wait
    s.alt('L');
    s.expectRow(5, 10, "QQ5ABCD * GINA");
    // Ten characters reach column 20: the name goes on at column 20 of the next line.
    s.expectRow(6, 10, "QQ5ABCD+ *");
    EXPECT_EQ(s.text(6, 20, 20), std::string(20, ' '));
    s.expectRow(
        7, 1,
        std::string(19, ' ') + "GINA           * EASTTOWN                           19:30:00");
    EXPECT_EQ(s.row(8), Blank());  // the pending call's slot
    EXPECT_EQ(s.row(9), Blank());
    s.expectRow(10, 28, "END OF LIST SO FAR.....");
    s.enter();
    // The prompt is on row 11 because the waiting call still holds row 10. The Enter that follows
    // ends the batch and brings up the details of QQ2DEF.
    ExpectMainScreen(s, 11);  // the batch survived the list
    s.enter();
    s.expectRow(2, 25, "QQ2DEF, BOB IN SOUTHTOWN");
}

// ---- List traffic ---------------------------------------------------------------------------

TEST(ListTraffic, OneLinePerItemNamingTheStationWithoutThePlus) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ1ABC", {"ONE", "TWO", "THREE"});
    CheckInKnown(s, "QQ2DEF", {"GONE"});
    // A station without traffic fills a slot but gives no line, so LAST follows THREE directly on
    // row 8.
    CheckInKnown(s, "QQ3GHI");
    CheckInKnown(s, "QQ9XYZ", {"LAST"});
    s.alt('D').type("C").type("DEF").enter();
    s.alt('T');
    s.expectRow(3, 1, " THIS IS A LIST OF ALL THE TRAFFIC WE ARE LOOKING FOR ");
    s.expectColour(3, 2, kCyan);
    EXPECT_EQ(s.row(4), std::string(79, '*') + " ");
    s.expectRow(5, 1, "  ONE - Listed by QQ1ABC ");
    s.expectRow(6, 1, "  TWO - Listed by QQ1ABC ");
    s.expectRow(7, 1, "  THREE - Listed by QQ1ABC ");
    s.expectRow(8, 1, "  LAST - Listed by QQ9XYZ ");  // the dropped station's item is gone
    EXPECT_EQ(s.row(9), Blank());
    s.expectColour(5, 3, kYellow);
    s.expectRow(23, 20, "HIT ANY KEY TO RETURN TO THE SCRATCH PAD!");
    s.enter();
    ExpectMainScreen(s);
}

// The list is not empty here, so the message differs from the one for a list without entries. It
// also comes without the heading, which is why row 3 of the snapshot must be blank.
TEST(ListTraffic, NoTrafficOnTheHook) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ2DEF");
    s.alt('T');
    EXPECT_EQ(PausedText(s, 12, 17, 46), "There is not traffic on the hook at this time.");
    EXPECT_EQ(RowOf(s.pauseScreen(), 3), Blank());
    EXPECT_EQ(s.device.clock.sleeps.back(), 3);
    ExpectMainScreen(s);
}

// Twenty items do not fit on rows 5 to 22: the list pages instead of scrolling the first
// ones away or writing the return prompt over one.
TEST(ListTraffic, MoreItemsThanRowsArePaged) {
    Scenario s;
    s.stationFile(kStations).start();
    for (const char* call : {"QQ1ABC", "QQ2DEF", "QQ3GHI"})
        CheckInKnown(s, call, {"M1", "M2", "M3", "M4", "M5"});
    // These three and the fifteen before them fill rows 5 to 22 exactly, the last item standing
    // right above the prompt on row 23.
    CheckInKnown(s, "QQ9XYZ", {"D1", "D2", "D3"});
    s.alt('T');  // eighteen: one page
    s.expectRow(22, 1, "  D3 - Listed by QQ9XYZ ");
    s.expectRow(23, 20, "HIT ANY KEY TO RETURN TO THE SCRATCH PAD!");
    s.enter();

    // With twenty items the first page still ends with D3 on row 22, and the two left over start
    // again on row 5 under a repeated heading.
    CheckInKnown(s, "QQ3ABC", {"C1", "C2"});
    s.alt('T');
    s.expectRow(22, 1, "  D3 - Listed by QQ9XYZ ");
    s.expectRow(23, 26, "(PRESS ANY KEY TO CONTINUE LISTING)");
    s.expectRow(3, 1, " THIS IS A LIST");
    s.enter();
    s.expectRow(3, 1, " THIS IS A LIST");
    s.expectRow(5, 1, "  C1 - Listed by QQ3ABC ");
    s.expectRow(6, 1, "  C2 - Listed by QQ3ABC ");
    EXPECT_EQ(s.row(7), Blank());
    s.expectRow(23, 20, "HIT ANY KEY TO RETURN TO THE SCRATCH PAD!");
    s.enter();
    ExpectMainScreen(s);
}

// ---- Find city and find call ------------------------------------------------------------

class FindTest : public ::testing::Test {
protected:
    // The check-ins fill eight slots: QQ1ABC has 1 to 3 and again 6, QQ2DEF 4, QQ3GHI 5, QQ3ABC 7
    // and QQ4JKL 8. A search that listed slots instead of stations would show ANNA four times.
    void SetUp() override {
        s.stationFile(kStations).start();
        CheckInKnown(s, "QQ1ABC", {"ONE", "TWO", "THREE"});
        CheckInKnown(s, "QQ2DEF");
        CheckInKnown(s, "QQ3GHI");
        CheckInKnown(s, "QQ1ABC");  // a second check-in
        CheckInKnown(s, "QQ3ABC");
        CheckInKnown(s, "QQ4JKL");
    }
    Scenario s;
};

TEST_F(FindTest, CityShowsEachStationOnceInSlotOrder) {
    s.alt('F');
    s.expectRow(8, 20, "WHAT CITY ARE YOU LOOKING FOR? ");
    s.type("north").enter();
    // The two searches punctuate differently: a city line has a comma after the town and no full
    // stop, a call line has the full stop and no comma.
    s.expectRow(12, 20, "ANNA, QQ1ABC IN NORTHTOWN, IS ON FREQUENCY ");
    s.expectRow(13, 20, "EVA, QQ3GHI IN NORTHTOWN, IS ON FREQUENCY ");
    EXPECT_EQ(s.row(14), Blank());
    s.expectColour(12, 20, kYellow);
    s.expectRow(23, 20, "HIT ANY KEY TO RETURN TO THE SCRATCH PAD!");
    s.enter();
    ExpectMainScreen(s);

    // CHATHAM begins with CHAT as well, so if the blank were trimmed, FRED would appear on row 13.
    s.alt('F').type("CHAT ").enter();  // the blank is part of the search
    s.expectRow(12, 20, "CARL, QQ3ABC IN CHAT HILL, IS ON FREQUENCY");
    EXPECT_EQ(s.row(13), Blank());
    s.enter();
    EXPECT_TRUE(s.takeSounds().empty());
}

TEST_F(FindTest, CallShowsTheBaseCallOfEachStationOnce) {
    s.alt('C');
    s.expectRow(8, 20, "WHAT CALL SIGN ARE YOU LOOKING FOR? ");
    s.type("abc").enter();
    s.expectRow(12, 20, "ANNA, QQ1ABC IN NORTHTOWN IS ON FREQUENCY. ");
    s.expectRow(13, 20, "CARL, QQ3ABC IN CHAT HILL IS ON FREQUENCY. ");
    EXPECT_EQ(s.row(14), Blank());
    s.enter();
    // Only the continuation slots end in 1ABC+, yet the line shows the call without the plus, as
    // for any other match.
    s.alt('C').type("1ABC+").enter();  // the continuation slot itself
    s.expectRow(12, 20, "ANNA, QQ1ABC IN NORTHTOWN IS ON FREQUENCY.");
    s.enter();
    s.alt('C').type("QQ1A").enter();  // the beginning of a call finds nothing
    EXPECT_EQ(PausedText(s, 22, 22, 34), "QQ1A IS NOT AVAILABLE AT THIS TIME");
}

TEST_F(FindTest, MissesBeepAndEmptyRepliesGoStraightBack) {
    // Drops whatever sounded during the set-up, so that the first miss is judged by its own beep.
    s.takeSounds();
    // TOWN and HAM stand at the end of NORTHTOWN and CHATHAM: a city is matched from its
    // beginning, a call from its end. The miss is reported on row 12 for a city and on row 22 for
    // a call.
    const struct {
        char key;
        const char* reply;
        int row;
        const char* shown;
    } misses[] = {
        {'F', "town", 12, "TOWN IS NOT AVAILABLE AT THIS TIME"},
        {'F', "HAM", 12, "HAM IS NOT AVAILABLE AT THIS TIME"},
        {'C', "xyz", 22, "XYZ IS NOT AVAILABLE AT THIS TIME"},
    };
    for (const auto& miss : misses) {
        s.alt(miss.key).type(miss.reply).enter();
        EXPECT_EQ(PausedText(s, miss.row, 22, Len(miss.shown)), miss.shown);
        EXPECT_EQ(s.pauseScreen().cells[miss.row - 1][21].fg, kYellow);
        EXPECT_EQ(s.device.clock.sleeps.back(), 3);
        EXPECT_EQ(s.takeSounds(), kWarningBeep);
        ExpectMainScreen(s);
    }
    // An empty reply must add no pause at all, so the number of snapshots has to stay the same
    // over both commands.
    size_t pauses = s.device.pauseScreens.size();
    s.alt('F').enter();
    ExpectMainScreen(s);
    s.alt('C').enter();
    ExpectMainScreen(s);
    EXPECT_EQ(s.device.pauseScreens.size(), pauses);
    EXPECT_TRUE(s.takeSounds().empty());
}

// QQ3GHI shares NORTHTOWN with QQ1ABC, so the city search still has one line to show, and the
// blank row 13 proves that the dropped station is left out.
TEST_F(FindTest, ADroppedStationIsFoundByNeither) {
    s.alt('D').type("C").type("GHI").enter();
    s.alt('F').type("NORTH").enter();
    s.expectRow(12, 20, "ANNA, QQ1ABC IN NORTHTOWN");
    EXPECT_EQ(s.row(13), Blank());
    s.enter();
    s.alt('C').type("GHI").enter();
    EXPECT_EQ(PausedText(s, 22, 22, 33), "GHI IS NOT AVAILABLE AT THIS TIME");
}

// A station whose first slot was deleted is still found by its continuation slot.
TEST(FindCall, AContinuationSlotAloneFindsItsStation) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ1ABC", {"ONE", "TWO"});
    // Deleting the first of the two slots moves the other up to slot 1 with its plus sign kept.
    // The ASSERT makes sure of that state, since the search would prove nothing if a plain QQ1ABC
    // were left.
    s.alt('X').type("ABC").enter().type("1").enter().type("Y");
    ASSERT_EQ(CheckInList[1].call, "QQ1ABC+");
    s.alt('C').type("ABC").enter();
    s.expectRow(12, 20, "ANNA, QQ1ABC IN NORTHTOWN IS ON FREQUENCY.");
}

// Stations QR1NEW to QR12NEW, all of LAKESIDE.
void TwelveNewStations(Scenario& s) {
    for (int n = 1; n <= 12; ++n)
        CheckInNew(s, "QR" + std::to_string(n) + "NEW", "OP" + std::to_string(n), "LAKESIDE");
}

TEST(FindMany, MoreThanTenStationsComeTenToAPage) {
    Scenario s;
    s.stationFile(kStations).start();
    TwelveNewStations(s);
    // LAKE begins the town and NEW ends the call of all twelve stations, so both commands must
    // give the same two pages: rows 12 to 21, then rows 12 and 13.
    for (char command : {'F', 'C'}) {
        s.alt(command).type(command == 'F' ? "LAKE" : "NEW").enter();
        s.expectRow(12, 20, "OP1, QR1NEW IN LAKESIDE");
        s.expectRow(21, 20, "OP10, QR10NEW IN LAKESIDE");
        EXPECT_EQ(s.row(22), Blank());
        s.expectRow(23, 20, "HIT ANY KEY FOR MORE......");
        s.expectColour(23, 20, kYellow);
        s.type("x");
        s.expectRow(12, 20, "OP11, QR11NEW IN LAKESIDE");
        s.expectRow(13, 20, "OP12, QR12NEW IN LAKESIDE");
        // The second page is shorter than the first, so rows 14 to 21 would still show old matches
        // if the page were not wiped.
        for (int row = 14; row <= 22; ++row) EXPECT_EQ(s.row(row), Blank()) << row;
        s.expectRow(23, 20, "HIT ANY KEY TO RETURN TO THE SCRATCH PAD!");
        s.enter();
        ExpectMainScreen(s);
    }
}

TEST(FindMany, ExactlyTenStationsNeedNoPage) {
    Scenario s;
    s.stationFile(kStations).start();
    TwelveNewStations(s);
    // The whole call is typed because a shorter ending such as 1NEW would fit QR1NEW too. Twelve
    // slots remain in use with ten stations to show, so paging has to go by the matches and not by
    // the slots.
    s.alt('D').type("C").type("QR11NEW").enter();
    s.alt('D').type("C").type("QR12NEW").enter();
    s.alt('C').type("NEW").enter();
    s.expectRow(21, 20, "OP10, QR10NEW IN LAKESIDE");
    s.expectRow(23, 20, "HIT ANY KEY TO RETURN TO THE SCRATCH PAD!");
}

}  // namespace
