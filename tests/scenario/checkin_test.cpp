// Taking a batch of calls: the confirmation screen and its answers, new stations, the repeat
// count and the full check-in list.
#include <gtest/gtest.h>

#include "checkin/call_entry.h"
#include "harness/list_fixture.h"
#include "harness/scenario.h"
#include "journal/journal_format.h"
#include "net/console_state.h"
#include "stationtools/station_file.h"

namespace {

// Types keys into the console and checks the screen, the sounds, the check-in list and the station
// file's bytes, from the entry of a call to its completed slot. A call with Enter joins a batch,
// and an empty Enter starts the completion, where the call is confirmed, corrected, scratched or
// put back with M, then asked for name and QTH if it is new, then for traffic. The list is shared
// global state: currentSlot is the slot in work or the next free one, pendingStart the first slot
// not completed, lastSlot the last in use. Tests that fill the list directly do so after start().
constexpr int kCyan = 3, kLightCyan = 11, kYellow = 14, kBlue = 1;

// The order matters: QQ1ABC and QR2ABC both end in ABC, and the tests that type "ABC" expect the
// first of them. QR2ABC can therefore only be reached by typing it whole, as the test with five
// calls does.
const std::vector<std::string> kStations = {
    "QQ1ABC,ANNA,NORTHTOWN", "QQ2DEF,BOB,SOUTHTOWN", "QR2ABC,CARL,EASTTOWN", "QQ9XYZ,DORA,WESTTOWN",
    "QQ3GHI,EVA,UPTOWN",     "QQ4JKL,FRED,DOWNTOWN", "QQ5MNO,GINA,MIDTOWN",
};

// Builds the station file as it stands before a test adds to it, with a CR LF after each record.
// Comparing against it shows that nothing was written, and appending one line to it shows that
// exactly one station was added at the end.
std::string StationFileBytes() {
    std::string bytes;
    for (const std::string& line : kStations) bytes += line + "\r\n";
    return bytes;
}

// A known call, confirmed, with no traffic.
void CompleteWithoutTraffic(Scenario& s) { s.enter().enter(); }

// Slots 1 to last hold completed check-ins; the next call goes into slot last + 1.
void FillList(int last) {
    // The slots get different calls, QQ1, QQ2 and so on, so each counts as a station of its own
    // and the count equals the number of slots filled.
    std::vector<CheckIn> slots;
    for (int slot = 1; slot <= last; ++slot)
        slots.push_back({"QQ" + std::to_string(slot), "NED", "TOWN", "", "19:00:00", ""});
    PutOnList(slots);
}

// Text of the screen as it stood during the last pause.
std::string PausedText(Scenario& s, int row, int column, int length) {
    std::string text;
    // Rows and columns are given from 1, as on the screen, while cells is indexed from 0, hence
    // the two subtractions.
    for (int c = column; c < column + length; ++c)
        text += static_cast<char>(s.pauseScreen().cells[row - 1][c - 1].ch);
    return text;
}

TEST(Confirmation, AKnownCallTypedByItsEnding) {
    Scenario s;
    s.stationFile(kStations);
    // The first Enter puts the ending into the batch; the second, on an empty field, ends the
    // entry and starts the completion.
    s.start().type("ABC").enter().enter();
    s.expectRow(2, 25, "QQ1ABC, ANNA IN NORTHTOWN ");
    s.expectColour(2, 25, kYellow, kBlue);
    s.expectRow(4, 17, "HIT [ENTER] IF THE ABOVE CALL SIGN IS CORRECT.");
    s.expectColour(4, 17, kCyan, kBlue);
    s.expectRow(6, 17, "IF NOT, ENTER THE CORRECT CALL NOW? ");
    s.expectRow(22, 16, "YOU MAY USE THE S)CRATCH KEY TO DELETE CURRENT ENTRY");
    // Only the key letter is highlighted. The text starts in column 16 and "YOU MAY USE THE " is
    // 16 characters long, so S stands in column 32 with cyan on both sides; in the next row the
    // text starts one column later and M stands in column 33.
    s.expectColour(22, 31, kCyan);
    s.expectColour(22, 32, kYellow);
    s.expectColour(22, 33, kCyan);
    s.expectRow(23, 17, "YOU MAY USE THE M)ORE KEY TO ENTER MORE CHECK-INS");
    s.expectColour(23, 33, kYellow);
    s.expectColour(23, 34, kCyan);

    s.enter();  // the call is right
    s.expectRow(2, 25, "QQ1ABC, ANNA IN NORTHTOWN");
    EXPECT_EQ(s.row(4), std::string(80, ' '));
    EXPECT_EQ(s.row(6), std::string(80, ' '));
    EXPECT_EQ(s.row(22), std::string(80, ' '));
    s.expectRow(8, 20, "WHAT IS THE TRAFFIC? (IF NONE - PRESS ENTER)");
    s.expectRow(11, 30, " 1 _");
    // The text " 1 _" starts in column 30, so its fourth character, the blinking cursor, is in
    // column 33.
    s.expectColour(11, 33, kYellow + kBlink);
    s.expectRow(23, 30, "ALT - P for Note Pad");
    s.expectColour(23, 30, kLightCyan);
    EXPECT_TRUE(s.takeSounds().empty());

    s.enter();  // no traffic
    s.expectRow(23, 35, "YOUR COUNT:  1 ");
    s.expectRow(10, 24, "ENTER CALL? _");
    const CheckIn& slot = CheckInList[1];
    EXPECT_EQ(slot.call, "QQ1ABC");
    EXPECT_EQ(slot.name, "ANNA");
    EXPECT_EQ(slot.qth, "NORTHTOWN");
    EXPECT_EQ(slot.traffic, "");
    EXPECT_EQ(slot.time, "19:30:00");
    // With the batch done, pendingStart has caught up with currentSlot: nothing waits, slot 2 is
    // the next free one and slot 1 is the last in use.
    EXPECT_EQ(currentSlot, 2);
    EXPECT_EQ(pendingStart, 2);
    EXPECT_EQ(lastSlot, 1);
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), StationFileBytes());
}

TEST(NewStation, NameAndQthAreAskedAndTheStationIsAddedAtOnce) {
    Scenario s;
    s.stationFile(kStations);
    s.start().type("QQ6NEW").enter().enter();
    s.expectRow(2, 25, "QQ6NEW ");
    s.expectColour(2, 25, kLightCyan);

    s.enter();  // not on file and long enough: a new station
    s.expectRow(2, 25, "QQ6NEW ");
    s.expectColour(2, 25, kYellow);
    s.expectRow(8, 22, "WHAT IS THE NAME? ");
    EXPECT_EQ(s.row(4), std::string(80, ' '));
    EXPECT_EQ(s.row(6), std::string(80, ' '));

    s.type("eve").enter();
    s.expectRow(2, 25, "QQ6NEW, EVE ");
    // The call fills columns 25 to 30, so column 31 is the comma: the colour is checked on the
    // part added after the name was typed.
    s.expectColour(2, 31, kYellow);
    s.expectRow(6, 3, "Be sure the QTH is complete.  It will be logged to the NET-LOG.DAT file.");
    s.expectColour(6, 3, kLightCyan);
    s.expectRow(8, 22, "WHAT IS THE QTH? ");

    s.type("lake side").enter();
    s.expectRow(2, 25, "QQ6NEW, EVE IN LAKE SIDE ");
    // The traffic has not been answered yet, so this shows that the line is written as soon as the
    // QTH is given and does not wait for the check-in to be completed.
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), StationFileBytes() + "QQ6NEW,EVE,LAKE SIDE\r\n");
    // An ASSERT, so that the test stops here if the record is missing instead of going on to read
    // record 8.
    ASSERT_EQ(StationCount(), 8);
    EXPECT_EQ(StationFile.Record(8), (StationRecord{"QQ6NEW", "EVE", "LAKE SIDE"}));
    EXPECT_EQ(s.row(6), std::string(80, ' '));
    s.expectRow(8, 20, "WHAT IS THE TRAFFIC? (IF NONE - PRESS ENTER)");

    s.enter();
    s.expectRow(23, 35, "YOUR COUNT:  1 ");
    EXPECT_EQ(CheckInList[1].name, "EVE");
    EXPECT_EQ(CheckInList[1].qth, "LAKE SIDE");
}

TEST(NewStation, ItsLineIsFoundAtTheNextStartWhateverTheFileEndedWith) {
    // The new line must start on a line of its own and stay in front of a DOS end-of-file mark. In
    // the first case it goes between the last CR LF and the 0x1A byte; in the second the old last
    // line has no line end, so a CR LF is put in before the new record.
    const struct {
        std::string old, added;
    } cases[] = {
        {"QQ1AAA,ANNA,NORTH\r\n\x1a", "QQ1AAA,ANNA,NORTH\r\nQQ5EEE,EVE,WEST\r\n\x1a"},
        {"QQ4DDD,DAVE,EAST", "QQ4DDD,DAVE,EAST\r\nQQ5EEE,EVE,WEST\r\n"},
    };
    for (const auto& c : cases) {
        {
            Scenario s;
            s.writeFile("NET-LOG.DAT", c.old);
            // Three Enters lead to the name: one puts the call into the batch, one starts the
            // completion and one confirms a call that is not on file.
            s.start().type("QQ5EEE").enter().enter().enter();
            s.type("eve").enter().type("west").enter();
            EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), c.added);
        }

        // At the next start the station is on file: its ending finds it.
        Scenario next;
        next.writeFile("NET-LOG.DAT", c.added);
        next.start().type("EEE").enter().enter();
        next.expectRow(2, 25, "QQ5EEE, EVE IN WEST");
        EXPECT_EQ(StationCount(), 2);
    }
}

TEST(NewStation, EmptyAnswersGiveNAAndALongQthIsCutTo25) {
    Scenario s;
    s.start().type("QQ2XYZ").enter().enter().enter();
    s.enter();  // no name
    // The screen shows nothing for a missing name; N/A appears only in the file and in the list.
    EXPECT_EQ(s.text(2, 25, 20), "QQ2XYZ              ");
    const std::string qth = "SPRINGFIELD BY THE LONG RIVER";  // 29 characters
    s.type("springfield by the long river").enter();
    // The screen keeps the 29 characters as typed, while the file and the list get the first 25,
    // "SPRINGFIELD BY THE LONG R".
    s.expectRow(2, 36, " IN " + qth);  // five columns after the call
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), "QQ2XYZ,N/A," + qth.substr(0, 25) + "\r\n");
    EXPECT_EQ(CheckInList[1].name, "N/A");
    EXPECT_EQ(CheckInList[1].qth, qth.substr(0, 25));

    // Nothing typed for either: the station is still added.
    s.enter().type("QQ3XYZ").enter().enter().enter().enter().enter();
    // The five Enters after the call are batch, start, confirm, empty name and empty QTH. The
    // traffic question is still open, and the line with N/A twice is already in the file.
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"),
              "QQ2XYZ,N/A," + qth.substr(0, 25) + "\r\nQQ3XYZ,N/A,N/A\r\n");
}

TEST(NewStation, IsFoundByItsNextCheckInAndCountsOnce) {
    Scenario s;
    s.start().type("QQ2XYZ").enter().enter().enter();
    s.type("bob").enter().type("south").enter().enter();
    // The ending typed here can only match the record added a moment ago in the same run, so the
    // station must be known without a restart. Two slots are then in use, but the count stays at 1
    // because both hold the same call.
    s.type("XYZ").enter().enter();
    s.expectRow(2, 25, "QQ2XYZ, BOB IN SOUTH");
    CompleteWithoutTraffic(s);
    s.expectRow(23, 35, "YOUR COUNT:  1 ");
    EXPECT_EQ(CheckInList[1].call, "QQ2XYZ");
    EXPECT_EQ(CheckInList[2].call, "QQ2XYZ");
    EXPECT_EQ(currentSlot, 3);
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), "QQ2XYZ,BOB,SOUTH\r\n");
}

// A call mistyped so that the station file does not know it is given up with Escape at the
// name or at the QTH, typed or not: nothing is stored, and the call waits in its batch as
// after "M", killed and carried on or not, until it is corrected.
TEST(NewStation, EscapeAtTheNameOrTheQthStoresNothingAndTheCallWaitsInItsBatch) {
    std::string afterMore;
    {
        // Records the screen that "M" gives for the same two calls. Escape has to lead to exactly
        // this screen, so the expected text is taken from the console itself and not written out.
        Scenario s;
        s.stationFile(kStations).start();
        s.type("KB1ABX").enter().type("DEF").enter().enter();
        s.type("M").enter();
        afterMore = s.screenText();
    }
    // The \r inside a text is Enter. The four cases are Escape at an empty name, at a half-typed
    // name, at a half-typed QTH after a name, and at a half-typed QTH after an empty name.
    for (const char* typed : {"", "ev", "eve\rla", "\rla"}) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(std::string(typed) + (killed ? ", killed" : ""));
            Scenario s;
            s.stationFile(kStations).start();
            s.type("KB1ABX").enter().type("DEF").enter().enter().enter();
            s.expectRow(8, 22, "WHAT IS THE NAME? ");
            s.type(typed).escape();
            EXPECT_EQ(s.screenText(), afterMore);
            s.expectRow(23, 35, "YOUR COUNT:  2 ");
            EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), StationFileBytes());
            EXPECT_EQ(StationCount(), 7);
            const JournalRead journal = ReadJournal(s.fileBytes("NET.JNL"));
            ASSERT_FALSE(journal.lines.empty());
            // Escape leaves the same kind of last journal line as "M" does. The cases that are
            // killed and started again below depend on the net being carried on to this same
            // state.
            EXPECT_EQ(journal.lines.back().kind, "MORE");
            EXPECT_EQ(CheckInList[1].name, "");
            EXPECT_EQ(CheckInList[1].qth, "");
            if (killed) {
                s.killAndStartAgain().continueNet('Y');
                EXPECT_EQ(s.screenText(), afterMore);
            }
            EXPECT_EQ(CheckInList[1].scratchCall, "KB1ABX");
            // Slots 1 and 2 both wait again and slot 3 is the next free one, so a further call
            // would join the batch behind them.
            EXPECT_EQ(pendingStart, 1);
            EXPECT_EQ(currentSlot, 3);

            s.enter();
            s.expectRow(2, 25, "KB1ABX ");
            // The correction is not on file and is long enough, so it goes straight to the name
            // question without a second confirmation.
            s.type("kb1abc").enter().type("eve").enter().type("lake").enter();
            s.expectRow(2, 25, "KB1ABC, EVE IN LAKE ");
            s.enter();
            s.expectRow(2, 25, "QQ2DEF, BOB IN SOUTHTOWN ");
            CompleteWithoutTraffic(s);
            s.expectRow(23, 35, "YOUR COUNT:  2 ");
            // Only the corrected call has reached the file; the mistyped KB1ABX left no line,
            // although its name had been given in some of the cases.
            EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), StationFileBytes() + "KB1ABC,EVE,LAKE\r\n");
            EXPECT_EQ(CheckInList[1].call, "KB1ABC");
            EXPECT_EQ(CheckInList[1].name, "EVE");
            EXPECT_EQ(CheckInList[2].call, "QQ2DEF");
            EXPECT_EQ(currentSlot, 3);
            EXPECT_TRUE(s.takeSounds().empty());
        }
    }
}

// The count must recognise the station although its earlier slot may show a "+" for a further
// traffic item, a " *" after DropStation, or both. The "+" cases list two items and remove the
// first, so that the marked one moves up into slot 1. XQQ1ABC is the counter-example: it ends in
// QQ1ABC but is another station, so the count becomes 2.
TEST(NewStation, ARepeatedCheckInCountsOnceWhateverItsEarlierSlotShows) {
    const CheckIn one = {"QQ1ABC", "NED", "TOWN", "ONE", "19:00:00", ""};
    const CheckIn two = {"QQ1ABC+", "NED", "TOWN", "TWO", "19:00:10", ""};
    const struct {
        const char* earlier;  // the call of slot 1
        std::function<void()> make;
    } cases[] = {
        {"QQ1ABC", [&] { PutOnList({one}); }},
        {"QQ1ABC+",
         [&] {
             PutOnList({one, two});
             RemoveSlot(1);
         }},
        {"QQ1ABC *",
         [&] {
             PutOnList({one});
             DropStation("QQ1ABC");
         }},
        {"QQ1ABC+ *",
         [&] {
             PutOnList({one, two});
             RemoveSlot(1);
             DropStation("QQ1ABC");
         }},
        {"XQQ1ABC",
         [] {
             PutOnList({{"XQQ1ABC", "NED", "TOWN", "", "19:00:00", ""}});
         }},
    };
    for (const auto& [earlier, make] : cases) {
        Scenario s;
        s.stationFile(kStations);
        s.start();
        make();
        // Checks that the preparation really left the intended text in slot 1; otherwise the count
        // below would pass or fail for the wrong reason.
        ASSERT_EQ(CheckInList[1].call, earlier);
        ASSERT_EQ(lastSlot, 1);
        s.type("QQ1ABC").enter();
        s.enter();
        CompleteWithoutTraffic(s);
        s.expectRow(23, 35,
                    std::string(earlier) == "XQQ1ABC" ? "YOUR COUNT:  2 " : "YOUR COUNT:  1 ");
        EXPECT_EQ(CheckInList[2].call, "QQ1ABC");
    }
}

TEST(Batch, SuffixCallsComeFirstAndTheSuffixShowsOnlyWhenRetyped) {
    Scenario s;
    s.stationFile(kStations);
    s.start();
    for (const char* call : {"ABC", "QQ2DEF", "QQ9XYZ/M"}) s.type(call).enter();
    s.enter();
    // QQ9XYZ/M was typed last but is completed first, and it is shown without its suffix.
    s.expectRow(2, 25, "QQ9XYZ, DORA IN WESTTOWN ");
    s.type("QQ9XYZ/M").enter();
    s.expectRow(2, 25, "QQ9XYZ/M, DORA IN WESTTOWN ");
    // The suffix is only for the screen. The slot keeps the bare call, which is also what the
    // finished check-in shows further down.
    EXPECT_EQ(CheckInList[1].scratchCall, "QQ9XYZ");
    s.type("XYZ").enter();  // no "/": looked up whole, no suffix
    s.expectRow(2, 25, "QQ9XYZ, DORA IN WESTTOWN ");
    s.type("QQ9XYZ/M").enter();
    CompleteWithoutTraffic(s);
    s.expectRow(2, 25, "QQ1ABC, ANNA IN NORTHTOWN");
    CompleteWithoutTraffic(s);
    s.expectRow(2, 25, "QQ2DEF, BOB IN SOUTHTOWN");
    CompleteWithoutTraffic(s);
    EXPECT_EQ(CheckInList[1].call, "QQ9XYZ");
    EXPECT_EQ(CheckInList[2].call, "QQ1ABC");
    EXPECT_EQ(CheckInList[3].call, "QQ2DEF");
    s.expectRow(23, 35, "YOUR COUNT:  3 ");
}

TEST(Batch, ANewCallWithASuffixIsLoggedWithoutIt) {
    Scenario s;
    s.start().type("QQ7NEW/P").enter().enter();
    // The suffix stays visible while the call is being confirmed and named, and is gone once the
    // QTH is given. The file and the list therefore never get the "/P".
    s.expectRow(2, 25, "QQ7NEW/P ");
    s.expectColour(2, 25, kLightCyan);
    s.enter();
    s.expectRow(2, 25, "QQ7NEW/P ");
    s.expectColour(2, 25, kYellow);
    s.type("al").enter().type("town").enter();
    s.expectRow(2, 25, "QQ7NEW, AL IN TOWN");  // the name stands right after the call
    s.enter();
    EXPECT_EQ(CheckInList[1].call, "QQ7NEW");
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), "QQ7NEW,AL,TOWN\r\n");
}

TEST(Batch, ScratchRemovesTheCallAndTheNextOneTakesItsSlot) {
    Scenario s;
    s.stationFile(kStations);
    s.start();
    for (const char* call : {"ABC", "DEF", "XYZ"}) s.type(call).enter();
    s.enter();
    CompleteWithoutTraffic(s);
    s.expectRow(2, 25, "QQ2DEF, BOB IN SOUTHTOWN");
    s.type("s").enter();
    s.expectRow(2, 25, "QQ9XYZ, DORA IN WESTTOWN");
    // XYZ has moved up from slot 3 into the scratched slot 2, so currentSlot stays where it was
    // while lastSlot drops from 3 to 2.
    EXPECT_EQ(currentSlot, 2);
    EXPECT_EQ(lastSlot, 2);
    CompleteWithoutTraffic(s);
    s.expectRow(23, 35, "YOUR COUNT:  2 ");
    // Nothing is pending any more, so these two Enters on the empty call field must change neither
    // the count nor the slots.
    CompleteWithoutTraffic(s);
    s.expectRow(23, 35, "YOUR COUNT:  2 ");
    EXPECT_EQ(CheckInList[2].call, "QQ9XYZ");
    // The slot left behind by the move must be blank, or the old call could show up again when
    // slot 3 is used.
    EXPECT_EQ(CheckInList[3].scratchCall, "");
    EXPECT_EQ(CheckInList[3].call, "");
    EXPECT_EQ(currentSlot, 3);
}

TEST(Batch, ScratchingTheOnlyCallLeavesTheListEmpty) {
    Scenario s;
    s.stationFile(kStations);
    s.start().type("ABC").enter().enter().type("S").enter();
    s.expectRow(23, 35, "YOUR COUNT:  0 ");
    s.expectRow(10, 24, "ENTER CALL? _");
    // The scratched slot is free again, so the next call would go into slot 1.
    EXPECT_EQ(currentSlot, 1);
    EXPECT_EQ(CheckInList[1].call, "");
    EXPECT_EQ(CheckInList[1].name, "");
    s.enter();  // the list is empty: nothing to complete
    s.expectRow(10, 24, "ENTER CALL? _");
    EXPECT_TRUE(s.takeSounds().empty());
}

TEST(Batch, MoreAtTheFourthCallOfFive) {
    Scenario s;
    s.stationFile(kStations);
    s.start();
    for (const char* call : {"GHI", "JKL", "MNO", "DEF", "XYZ"}) s.type(call).enter();
    s.enter();
    for (int i = 0; i < 3; ++i) CompleteWithoutTraffic(s);
    s.expectRow(2, 25, "QQ2DEF, BOB IN SOUTHTOWN");
    s.type("m").enter();
    s.expectRow(10, 24, "ENTER CALL? _");
    s.expectRow(23, 35, "YOUR COUNT:  5 ");
    // Slots 1 to 3 are completed and DEF and XYZ wait in 4 and 5. New calls go into slot 6
    // onwards, but the completion resumes at slot 4, so the two old calls come before the two
    // added now. The count of 5 includes the waiting ones.
    EXPECT_EQ(pendingStart, 4);
    EXPECT_EQ(currentSlot, 6);
    s.type("ABC").enter().type("QR2ABC").enter().enter();
    for (const char* shown : {"QQ2DEF, BOB", "QQ9XYZ, DORA", "QQ1ABC, ANNA", "QR2ABC, CARL"}) {
        s.expectRow(2, 25, shown);
        CompleteWithoutTraffic(s);
    }
    s.expectRow(23, 35, "YOUR COUNT:  7 ");
    EXPECT_EQ(CheckInList[7].call, "QR2ABC");
    EXPECT_EQ(currentSlot, 8);
}

TEST(Batch, TheTenthCallStartsTheCompletionAndMoreMakesElevenPending) {
    Scenario s;
    s.stationFile(kStations);
    s.start();
    for (int i = 0; i < 9; ++i) s.type("QQ" + std::to_string(i) + "AA").enter();
    // The entry prompt starts in row 10 and moves down a row with each call taken, so after nine
    // calls it stands in row 19.
    s.expectRow(19, 24, "ENTER CALL? _");
    s.type("GHI").enter();  // the tenth: not echoed, the completion starts at once
    s.expectRow(2, 25, "QQ0AA ");
    s.expectRow(6, 17, "IF NOT, ENTER THE CORRECT CALL NOW? ");
    s.type("M").enter();
    s.expectRow(10, 24, "ENTER CALL? _");
    s.expectRow(23, 35, "YOUR COUNT:  10 ");
    // Ten calls were already waiting, so this one does not open a new row for entry: the
    // completion starts again at once, from the oldest call.
    s.type("JKL").enter();  // eleven pending
    s.expectRow(2, 25, "QQ0AA ");
    EXPECT_EQ(lastSlot, 11);
    // A waiting slot holds the ending as it was typed; the whole call is filled in only when its
    // turn comes.
    EXPECT_EQ(CheckInList[11].scratchCall, "JKL");
}

TEST(CompleteCall, AShortUnknownCallMustBeCompleted) {
    Scenario s;
    s.stationFile(kStations);
    s.start().type("ZZ").enter().enter();
    s.expectRow(2, 25, "ZZ ");
    // Confirming a call that is neither on file nor long enough does not make a new station.
    // Compare QQ6NEW, which goes on to the name at this point.
    s.enter();
    s.expectRow(8, 19, "YOU MUST ENTER THE COMPLETE CALL? ");
    s.expectColour(8, 19, kYellow);
    EXPECT_EQ(s.row(22), std::string(80, ' '));
    // "S" and "M" are calls like any other here.
    for (const char* answer : {"S", "M", "ZZZ"}) {
        s.type(answer).enter();
        // The blanks after the prompt show that the refused answer was wiped and the question
        // asked again.
        s.expectRow(8, 19, "YOU MUST ENTER THE COMPLETE CALL?      ");
    }
    s.enter();  // nothing typed: the call is scratched
    s.expectRow(23, 35, "YOUR COUNT:  0 ");
    EXPECT_EQ(currentSlot, 1);
}

TEST(CompleteCall, AKnownEndingIsConfirmedAndALongCallIsANewStation) {
    Scenario s;
    s.stationFile(kStations);
    s.start().type("ZZ").enter().type("YY").enter().enter().enter();
    // An ending that is on file brings back the confirmation, since it could stand for another
    // station than the one meant. A long call not on file, as QQ8YY below, needs none and goes
    // straight to the name.
    s.type("XYZ").enter();
    s.expectRow(2, 25, "QQ9XYZ, DORA IN WESTTOWN");
    EXPECT_EQ(CheckInList[1].scratchCall, "QQ9XYZ");
    CompleteWithoutTraffic(s);
    s.enter();
    s.type("QQ8YY").enter();
    s.expectRow(2, 25, "QQ8YY ");
    s.expectRow(8, 22, "WHAT IS THE NAME? ");
    // The call is already in its slot while the name is still being asked.
    EXPECT_EQ(CheckInList[2].call, "QQ8YY");
}

TEST(Correction, ACorrectionOfAFoundCallThatIsNotOnFileIsANewStation) {
    Scenario s;
    s.stationFile(kStations);
    s.start().type("ABC").enter().enter();
    s.type("QQ6NEW").enter();
    s.expectRow(2, 25, "QQ6NEW ");
    s.expectRow(8, 22, "WHAT IS THE NAME? ");
    s.type("ida").enter().type("cove").enter().enter();
    EXPECT_EQ(CheckInList[1].call, "QQ6NEW");
    EXPECT_EQ(CheckInList[1].name, "IDA");
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), StationFileBytes() + "QQ6NEW,IDA,COVE\r\n");
}

TEST(Correction, AnAnswerTheCallFieldWouldRefuseIsAskedForAgain) {
    Scenario s;
    s.stationFile(kStations);
    s.start().type("ABC").enter().enter();
    // Empties the recorded sounds, so that the first comparison in the loop sees only the beep of
    // its own answer.
    s.takeSounds();
    for (const char* answer : {"QQ1 HELLO WORLD", "\"QQ6 NEW\"", "QQ6-NEW", "QQ6\x82"}) {
        s.type(answer).enter();
        EXPECT_EQ(s.takeSounds(), kWarningBeep) << answer;
        s.expectRow(6, 17, "IF NOT, ENTER THE CORRECT CALL NOW?                            ");
        // The prompt starts in column 17 and is 36 characters long with its closing space, so an
        // empty answer field has the cursor in column 53.
        EXPECT_EQ(s.cursorColumn(), 53) << answer;
        s.expectRow(2, 25, "QQ1ABC, ANNA IN NORTHTOWN");
    }
    // What the item rule leaves of a reply is judged: the call before a comma is taken.
    s.type("qq6new, then more").enter();
    s.expectRow(8, 22, "WHAT IS THE NAME? ");
    EXPECT_EQ(CheckInList[1].call, "QQ6NEW");
    // The call has been accepted, but without a name and a QTH nothing is written yet.
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), StationFileBytes());
}

TEST(CompleteCall, AnAnswerTheCallFieldWouldRefuseIsAskedForAgain) {
    Scenario s;
    s.stationFile(kStations);
    s.start().type("ZZ").enter().enter().enter();
    s.takeSounds();
    s.type("ZZ 9").enter();
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.expectRow(8, 19, "YOU MUST ENTER THE COMPLETE CALL?      ");
    s.expectColour(8, 19, kYellow);
    s.type("QQ7ZZ").enter();
    s.expectRow(8, 22, "WHAT IS THE NAME? ");
    EXPECT_EQ(CheckInList[1].call, "QQ7ZZ");
}

TEST(CallRules, AWholeCallIsLettersDigitsAndSlashesUpTo43) {
    // The limits are tested on both sides: 43 characters pass and 44 do not, one slash is enough,
    // and a space is refused even at the end. The last case gives its length explicitly because a
    // plain literal would stop at the NUL byte, leaving "Q", which is a valid call.
    const struct {
        std::string call;
        bool taken;
    } cases[] = {
        {"QQ1ABC", true}, {"qq1abc/m", true}, {"/", true},        {std::string(43, 'A'), true},
        {"", false},      {"QQ1 ABC", false}, {"QQ1ABC ", false}, {std::string(44, 'A'), false},
        {"QQ1,A", false}, {"QQ1\x1b", false}, {"QQ1\x82", false}, {std::string("Q\0", 2), false},
    };
    for (const auto& c : cases) EXPECT_EQ(FollowsCallRules(c.call), c.taken) << c.call;
}

// ---- The 200 slots of the list ----------------------------------------------------------

TEST(FullList, ACallThatWouldNeedSlot201IsRefused) {
    Scenario s;
    s.stationFile(kStations);
    s.start();
    FillList(199);
    s.type("ABC").enter();  // slot 200, the last
    // One past the last usable slot: this value means that the list is full, not that slot 201 may
    // be written.
    EXPECT_EQ(currentSlot, 201);
    EXPECT_EQ(lastSlot, 200);
    s.takeSounds();
    size_t pauses = s.device.pauseScreens.size();

    s.type("DEF").enter();
    EXPECT_EQ(s.takeSounds(), kErrorBeep);
    // Exactly one more pause is expected. Without this check the text below might be read from an
    // earlier pause.
    ASSERT_EQ(s.device.pauseScreens.size(), pauses + 1);
    std::string shown;
    for (int c = 27; c < 52; ++c) shown += static_cast<char>(s.pauseScreen().cells[20][c - 1].ch);
    EXPECT_EQ(shown, "THE CHECK-IN LIST IS FULL");
    EXPECT_EQ(s.device.clock.sleeps.back(), 3);
    EXPECT_EQ(s.row(21), std::string(80, ' '));
    // The prompt stays in row 11, below the one call taken, and the blanks show that the refused
    // DEF was wiped.
    s.expectRow(11, 24, "ENTER CALL? _   ");
    EXPECT_EQ(currentSlot, 201);
    EXPECT_EQ(lastSlot, 200);
    EXPECT_EQ(CheckInList[201].scratchCall, "");
    EXPECT_EQ(CheckInList[201].call, "");

    s.enter();  // the batch in slot 200 is completed as usual
    s.expectRow(2, 25, "QQ1ABC, ANNA IN NORTHTOWN");
    CompleteWithoutTraffic(s);
    s.expectRow(23, 35, "YOUR COUNT:  200 ");
    EXPECT_EQ(currentSlot, 201);
    EXPECT_EQ(CheckInList[200].call, "QQ1ABC");
    // The refusal must also hold with no batch waiting, when this would be the first call of a new
    // one.
    s.type("GHI").enter();
    EXPECT_EQ(s.takeSounds(), kErrorBeep);
    EXPECT_EQ(lastSlot, 200);
}

TEST(FullList, TrafficThatWouldPushPendingCallsPastSlot200IsRefused) {
    Scenario s;
    s.stationFile(kStations);
    s.start();
    FillList(197);
    for (const char* call : {"ABC", "DEF", "XYZ"}) s.type(call).enter();  // slots 198 to 200
    // The first Enter starts the completion and the second confirms ABC, which leads to the
    // traffic question.
    s.enter().enter();
    s.takeSounds();
    s.type("ONE").enter();
    // Line 2 would need a slot of its own: it is not opened, and nothing moves.
    EXPECT_EQ(s.takeSounds(), kErrorBeep);
    EXPECT_EQ(PausedText(s, 12, 30, 25), "THE CHECK-IN LIST IS FULL");
    EXPECT_EQ(lastSlot, 200);
    EXPECT_EQ(CheckInList[198].traffic, "ONE");
    EXPECT_EQ(CheckInList[199].scratchCall, "DEF");
    EXPECT_EQ(CheckInList[200].scratchCall, "XYZ");
    EXPECT_EQ(CheckInList[201].scratchCall, "");
    // The refused line ends the traffic of slot 198, and the console goes on with the next waiting
    // call.
    s.expectRow(2, 25, "QQ2DEF, BOB IN SOUTHTOWN");
}

TEST(FullList, TheLastSlotTakesAFurtherItemButNoMore) {
    Scenario s;
    s.stationFile(kStations);
    s.start();
    // ABC gets slot 199 with its first item, so its second item takes slot 200 and a third would
    // need slot 201.
    FillList(198);
    s.type("ABC").enter().enter().enter();
    s.type("ONE").enter();
    s.takeSounds();
    s.type("TWO").enter();                  // slot 200
    EXPECT_EQ(s.takeSounds(), kErrorBeep);  // line 3 would need slot 201
    std::string shown;
    for (int c = 30; c < 55; ++c) shown += static_cast<char>(s.pauseScreen().cells[12][c - 1].ch);
    EXPECT_EQ(shown, "THE CHECK-IN LIST IS FULL");
    // 198 filled slots and one new station make 199; the further item in slot 200 does not count
    // as a check-in.
    s.expectRow(23, 35, "YOUR COUNT:  199 ");
    EXPECT_EQ(CheckInList[200].call, "QQ1ABC+");
    EXPECT_EQ(CheckInList[200].traffic, "TWO");
    EXPECT_EQ(currentSlot, 201);
    // Nothing waits and no slot is free, and slot 201 must not have been touched by the line that
    // was refused.
    EXPECT_EQ(pendingStart, 201);
    EXPECT_EQ(CheckInList[201].call, "");
    EXPECT_EQ(CheckInList[201].time, "");
}

}  // namespace
