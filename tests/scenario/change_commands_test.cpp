// The commands that change the check-in list: drop a call or traffic, edit an entry with the
// alerts a correction raises, and delete an entry, on lists filled through the real check-in
// flow.
#include <gtest/gtest.h>

#include "harness/checkins.h"
#include "harness/scenario.h"
#include "net/console_state.h"
#include "services/console_services.h"

namespace {

// Foreground colour numbers, as the screen cells keep them in fg and as expectColour takes them.
// Light cyan is cyan with 8 added, 3 + 8 = 11.
constexpr int kCyan = 3, kLightCyan = 11, kYellow = 14;

// Each line is call, name, QTH. The overlaps are what the tests rest on: QQ1ABC and QQ3ABC both
// end in ABC, N1AB is the end of KN1AB, ANNA and EVA share NORTHTOWN, CARL and KARL share
// EASTTOWN. A changed or added station can turn a single match into several and send a test down
// another path.
const std::vector<std::string> kStations = {
    "QQ1ABC,ANNA,NORTHTOWN", "QQ2DEF,BOB,SOUTHTOWN", "QQ3GHI,EVA,NORTHTOWN", "QQ9XYZ,DORA,WESTTOWN",
    "QQ3ABC,CARL,EASTTOWN",  "N1AB,NINA,UPTOWN",     "KN1AB,KARL,EASTTOWN",
};

// The sound of a page key that has no page to go to, kept apart from kWarningBeep, which answers a
// refused reply.
const std::vector<SoundMade> kSingleBeep = {{2000, 1}};

std::string Blank() { return std::string(80, ' '); }

// takeSounds hands over all that sounded since it was last called and starts afresh, so n refused
// keys in a row are compared with n warnings laid end to end; Beeps(2) stands for two refusals.
std::vector<SoundMade> Beeps(int n) {
    std::vector<SoundMade> all;
    for (int i = 0; i < n; ++i) all.insert(all.end(), kWarningBeep.begin(), kWarningBeep.end());
    return all;
}

// ---- Drop a call ----------------------------------------------------------------------------

TEST(DropCall, TheOnlyStationEndingSoIsMarkedInEverySlotOfBothCheckIns) {
    // Each traffic item takes a slot of its own and a check-in without traffic takes one: ONE, TWO
    // and THREE fill slots 1 to 3, QQ2DEF slot 4 and FOUR slot 5. Slots 2 and 3 carry on the first
    // check-in and have "+" after the call, while the second check-in starts with the plain call
    // again.
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ1ABC", {"ONE", "TWO", "THREE"});
    CheckInKnown(s, "QQ2DEF");
    CheckInKnown(s, "QQ1ABC", {"FOUR"});
    s.alt('D');
    s.expectRow(12, 16, "DO YOU WISH TO DROP A CALL OR TRAFFIC (C/T)?");
    // Empties the record of whatever the check-ins sounded, so that the next comparison sees only
    // the two refused keys.
    s.takeSounds();
    s.type("Q").key(ExtendedKey(63));
    EXPECT_EQ(s.takeSounds(), Beeps(2));
    s.type("c");
    s.expectRow(14, 20, "WHAT CALL SIGN DO YOU WANT TO DROP? ");
    // The reply is matched with the end of the call whatever its case. One station answers to it,
    // though with four slots, so no question follows and the main screen is back at once.
    s.type("1abc").enter();
    ExpectMainScreen(s);
    // A drop keeps the slots in place and marks them: " *" goes behind the call, after a "+" if
    // there is one, "* " goes before the QTH, and the traffic is emptied. The name stays.
    const char* calls[] = {"QQ1ABC *", "QQ1ABC+ *", "QQ1ABC+ *", "QQ2DEF", "QQ1ABC *"};
    for (int slot = 1; slot <= 5; ++slot) {
        const CheckIn& c = CheckInList[slot];
        EXPECT_EQ(c.call, calls[slot - 1]) << slot;
        EXPECT_EQ(c.qth, slot == 4 ? "SOUTHTOWN" : "* NORTHTOWN") << slot;
        EXPECT_EQ(c.traffic, "") << slot;
        EXPECT_EQ(c.name, slot == 4 ? "BOB" : "ANNA") << slot;
    }
    // The count is of stations, not slots: two stations hold the five slots, and a dropped one
    // still counts.
    s.expectRow(23, 35, "YOUR COUNT:  2 ");
    EXPECT_EQ(lastSlot, 5);

    // Dropped once, the station is no longer there to drop.
    s.alt('D').type("C").type("1ABC").enter();
    // The message stands only during a pause and the main screen follows by itself, so it is read
    // from the screen kept at the pause. Width 35 takes in the 33 characters of the text and the
    // two blanks after it.
    EXPECT_EQ(PausedText(s, 22, 30, 35), "1ABC IS NOT ENTERED AT THIS TIME.  ");
    // The cells count from 0, the screen positions in the other checks from 1: cells[21][29] is
    // row 22, column 30, where the message starts.
    EXPECT_EQ(s.pauseScreen().cells[21][29].fg, kLightCyan);
    ExpectMainScreen(s);
    EXPECT_EQ(CheckInList[1].call, "QQ1ABC *");
}

TEST(DropCall, SeveralStationsAreOfferedAndARefusedKeyIsEchoed) {
    Scenario s;
    s.stationFile(kStations).start();
    // QQ1ABC fills slots 1 and 2, QQ3ABC slot 3. The choice lists stations, so QQ1ABC takes one
    // line for its two slots, and answering 2 drops slot 3, not slot 2.
    CheckInKnown(s, "QQ1ABC", {"ONE", "TWO"});
    CheckInKnown(s, "QQ3ABC");
    s.alt('D').type("C").type("ABC").enter().escape();  // nothing dropped
    EXPECT_EQ(CheckInList[1].call, "QQ1ABC");
    ExpectMainScreen(s);
    s.alt('D').type("C").type("ABC").enter();
    s.expectRow(11, 25, " 1   QQ1ABC ");
    s.expectRow(12, 25, " 2   QQ3ABC ");
    EXPECT_EQ(s.row(13), Blank());
    s.expectRow(18, 20, "Which of the above do you wish to drop (1 - 2 ? ");
    s.takeSounds();
    s.type("3");
    // The question is 48 characters long from column 20, so it ends in column 67 and the refused
    // key is echoed in column 68. The next refused key is echoed at the start of row 19.
    s.expectRow(18, 68, "3");
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.type("0");
    s.expectRow(19, 1, "0 ");
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.type("2");
    ExpectMainScreen(s);
    EXPECT_EQ(CheckInList[1].call, "QQ1ABC");
    EXPECT_EQ(CheckInList[2].traffic, "TWO");
    EXPECT_EQ(CheckInList[3].call, "QQ3ABC *");
}

// Rows 11 to 17 hold seven stations: the operator is told there are more and narrows the
// search, and a key past the seventh is refused.
TEST(DropCall, MoreThanSevenStationsShowTheFirstSevenAndSaySo) {
    Scenario s;
    s.stationFile(kStations).start();
    // Each call differs only in its number and takes one slot, so QRnNEW stands in slot n, and NEW
    // finds all nine.
    for (int n = 1; n <= 9; ++n)
        CheckInNew(s, "QR" + std::to_string(n) + "NEW", "OP" + std::to_string(n), "LAKESIDE");
    s.alt('D').type("C").type("NEW").enter();
    s.expectRow(9, 16, "ONLY 7 OF 9 CALLS SHOWN - TYPE MORE OF THE CALL FOR THE OTHERS");
    s.expectColour(9, 16, kYellow);
    s.expectRow(11, 25, " 1   QR1NEW");
    s.expectRow(17, 25, " 7   QR7NEW");
    s.expectRow(18, 20, "Which of the above do you wish to drop (1 - 7 ? ");
    s.takeSounds();
    // Refused keys go on down the rows below the question, never pushing the screen up.
    for (int i = 0; i < 12; ++i) s.type("8");
    EXPECT_EQ(s.takeSounds(), Beeps(12));
    s.expectRow(11, 25, " 1   QR1NEW");
    EXPECT_EQ(s.row(25), Blank());
    // A row for each of the twelve echoes, from row 18 on, would need rows 18 to 29 on a screen of
    // 25. The cursor on row 20 shows that the echoes stop moving down before that.
    EXPECT_EQ(s.cursorRow(), 20);
    s.type("7");
    EXPECT_EQ(CheckInList[7].call, "QR7NEW *");
    // An undropped call still ends in the W of NEW, a dropped one in the mark. Slots 8 and 9
    // matched as well but were not shown, and they must stay as they were.
    for (int slot : {1, 6, 8, 9}) EXPECT_EQ(CheckInList[slot].call.back(), 'W') << slot;
}

// ---- Drop traffic ---------------------------------------------------------------------------

TEST(DropTraffic, OnePieceGoesAtOnceSeveralAreOffered) {
    Scenario s;
    s.stationFile(kStations).start();
    // The three items fill slots 1 to 3, MSG slot 4, and QQ3GHI, without traffic, slot 5.
    CheckInKnown(s, "QQ1ABC", {"ONE", "TWO", "THREE"});
    CheckInKnown(s, "QQ2DEF", {"MSG"});
    CheckInKnown(s, "QQ3GHI");
    s.alt('D').type("T");
    s.expectRow(14, 6, "WHAT IS THE CALL OF THE STATION WHO WISHES TO DROP TRAFFIC? ");
    s.type("def").enter();
    ExpectMainScreen(s);  // no question, no message
    EXPECT_EQ(CheckInList[4].traffic, "");

    s.alt('D').type("T").type("ABC").enter();
    s.expectRow(7, 30, " 1  - ONE ");
    s.expectRow(8, 30, " 2  - TWO ");
    s.expectRow(9, 30, " 3  - THREE ");
    s.expectRow(16, 15, "WHICH PIECE OF TRAFFIC DOES HE WISH CANCELLED (1 - 3 ) ");
    s.expectRow(20, 18, "\"A\" WILL DROP ALL TRAFFIC LISTED BY THIS STATION.");
    s.expectColour(20, 18, kCyan);
    // Only the key to press stands out: the quotation mark in column 18 is cyan, the A after it
    // yellow. In the same way [ENTER] covers columns 20 to 26 in yellow and the rest of that line,
    // from column 27, is light cyan.
    s.expectColour(20, 19, kYellow);
    s.expectRow(23, 20, "[ENTER] ALONE WILL ABORT THIS OPERATION.");
    s.expectColour(23, 20, kYellow);
    s.expectColour(23, 27, kLightCyan);
    EXPECT_EQ(s.row(18), Blank());  // one page: no page line
    s.takeSounds();
    // There are three pieces, so 4 is refused with a warning and the question stays open for
    // another key.
    s.type("4");
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.expectRow(16, 15, "WHICH PIECE OF TRAFFIC");
    s.enter();  // Enter keeps all three
    EXPECT_EQ(CheckInList[3].traffic, "THREE");
    // Cancelling a piece empties its own slot and moves nothing up: TWO leaves slot 2, and THREE
    // stays in slot 3.
    s.alt('D').type("T").type("ABC").enter().type("2");
    EXPECT_EQ(CheckInList[1].traffic, "ONE");
    EXPECT_EQ(CheckInList[2].traffic, "");
    EXPECT_EQ(CheckInList[3].traffic, "THREE");
    // The two pieces left are in slots 1 and 3. The letter is taken in either case: small here, a
    // capital in the paging test.
    s.alt('D').type("T").type("ABC").enter().type("a");
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(CheckInList[slot].traffic, "") << slot;
    ExpectMainScreen(s);
}

TEST(DropTraffic, NoTrafficAndNoStationAreSaid) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ2DEF");
    s.alt('D').type("T").type("DEF").enter();
    // When the station is found the message gives its full call, though only DEF was typed. When
    // none is found, as with zzz below, it can only give the reply itself, in capitals.
    EXPECT_EQ(PausedText(s, 22, 30, 36), "QQ2DEF DOES NOT HAVE TRAFFIC LISTED.");
    // The test's clock records each sleep instead of the test having to sit through it; the last
    // one recorded is the pause of this message.
    EXPECT_EQ(s.device.clock.sleeps.back(), 3);
    s.alt('D').type("T").type("zzz").enter();
    EXPECT_EQ(PausedText(s, 22, 30, 32), "ZZZ IS NOT ENTERED AT THIS TIME.");
    ExpectMainScreen(s);
    s.alt('D').type("T").enter();  // an empty reply
    ExpectMainScreen(s);
}

// A station that checked in twice with five items each holds ten pieces: nine to a page, each
// page numbered from 1, PgDn and PgUp between them, and A still takes every piece.
TEST(DropTraffic, MoreThanNinePiecesArePaged) {
    Scenario s;
    s.stationFile(kStations).start();
    // The pieces are gathered across both check-ins into one list in slot order: P1 to P5 from
    // slots 1 to 5, P6 to P10 from slots 6 to 10.
    CheckInKnown(s, "QQ1ABC", {"P1", "P2", "P3", "P4", "P5"});
    CheckInKnown(s, "QQ1ABC", {"P6", "P7", "P8", "P9", "P10"});
    s.alt('D').type("T").type("ABC").enter();
    s.expectRow(7, 30, " 1  - P1 ");
    s.expectRow(15, 30, " 9  - P9 ");
    s.expectRow(16, 15, "WHICH PIECE OF TRAFFIC DOES HE WISH CANCELLED (1 - 9 ) ");
    s.expectRow(18, 18, "PAGE 1 OF 2 - PgDn FOR THE NEXT PAGE, PgUp FOR THE ONE BEFORE");
    s.takeSounds();
    // There is no page before the first, so PgUp gives the single beep and the page stays. PgDn on
    // page 2 is answered the same way.
    s.key(ExtendedKey(kPgUp));
    EXPECT_EQ(s.takeSounds(), kSingleBeep);
    s.key(ExtendedKey(kPgDn));
    s.expectRow(7, 30, " 1  - P10 ");
    // Page 2 has one piece, so the eight rows below it must be cleared of what page 1 left there.
    for (int row = 8; row <= 15; ++row) EXPECT_EQ(s.row(row), Blank()) << row;
    s.expectRow(16, 15, "WHICH PIECE OF TRAFFIC DOES HE WISH CANCELLED (1 - 1 ) ");
    s.expectRow(18, 18, "PAGE 2 OF 2");
    s.key(ExtendedKey(kPgDn));
    EXPECT_EQ(s.takeSounds(), kSingleBeep);
    s.type("2");
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    // The number counts from the top of the page shown: 1 on page 2 is piece 9 + 1 = 10, in slot
    // 10. Slot 1 must still hold P1, which a number taken without its page would have cancelled.
    s.type("1");
    EXPECT_EQ(CheckInList[10].traffic, "");
    EXPECT_EQ(CheckInList[1].traffic, "P1");

    s.alt('D').type("T").type("ABC").enter();
    // With P10 gone nine pieces are left, which is one page, so the two page keys have nowhere to
    // go and the list still begins with P1.
    s.key(ExtendedKey(kPgDn)).key(ExtendedKey(kPgUp));
    s.expectRow(7, 30, " 1  - P1 ");
    s.type("A");
    for (int slot = 1; slot <= 10; ++slot) EXPECT_EQ(CheckInList[slot].traffic, "") << slot;
}

// ---- The contact question drops only the station offered --------------------------------

TEST(ContactQuestion, NoDropsOnlyTheOfferedStationNotOneWhoseCallEndsLikeIt) {
    Scenario s;
    s.stationFile(kStations).start();
    // KN1AB stands in slot 1, ahead of N1AB in slot 2, and ends in N1AB. A drop that looked for
    // the offered call by its ending would reach the wrong station first.
    CheckInKnown(s, "KN1AB", {"ONE"});
    CheckInKnown(s, "N1AB", {"TWO"});
    // The Enters end the typed call, begin taking its details and accept the station shown; UPTOWN
    // is then an item of traffic. It names NINA's town, so she is offered, and the "n" that
    // follows drops her from the list.
    s.type("QQ2DEF").enter().enter().enter().type("UPTOWN").enter();
    s.expectRow(17, 20, "BOB.  GIVE NINA, N1AB IN UPTOWN A CALL.");
    s.type("n");
    EXPECT_EQ(CheckInList[1].call, "KN1AB");
    EXPECT_EQ(CheckInList[1].qth, "EASTTOWN");
    EXPECT_EQ(CheckInList[1].traffic, "ONE");
    EXPECT_EQ(CheckInList[2].call, "N1AB *");
    EXPECT_EQ(CheckInList[2].qth, "* UPTOWN");
}

TEST(ContactQuestion, NoNeverDropsTheStationBeingCheckedIn) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "N1AB");
    // The question comes up in the middle of KN1AB's own check-in, with ONE already taken and
    // UPTOWN just typed. KN1AB ends in the offered N1AB too, so its half-finished slots are the
    // ones at risk here.
    s.type("KN1AB").enter().enter().enter().type("ONE").enter().type("UPTOWN").enter();
    s.expectRow(17, 20, "KARL.  GIVE NINA, N1AB IN UPTOWN A CALL.");
    s.type("n");
    EXPECT_EQ(CheckInList[1].call, "N1AB *");
    // After the "n" the check-in goes on where it was: THREE becomes the third item and the empty
    // Enter ends it. UPTOWN stays as the item of slot 3, although the station offered for it was
    // dropped.
    s.type("THREE").enter().enter();
    EXPECT_EQ(CheckInList[2].call, "KN1AB");
    EXPECT_EQ(CheckInList[2].traffic, "ONE");
    EXPECT_EQ(CheckInList[3].call, "KN1AB+");
    EXPECT_EQ(CheckInList[3].qth, "EASTTOWN");
    EXPECT_EQ(CheckInList[3].traffic, "UPTOWN");
    EXPECT_EQ(CheckInList[4].call, "KN1AB+");
    EXPECT_EQ(CheckInList[4].traffic, "THREE");
}

// ---- Edit an entry --------------------------------------------------------------------------

TEST(EditEntry, SeveralMatchesAskForTheSlotNumber) {
    Scenario s;
    s.stationFile(kStations).start();
    // Three single slots come first, so QQ3ABC's two items are in slots 4 and 5. The edit list
    // shows and asks for these slot numbers, not places counted from 1.
    CheckInKnown(s, "QQ2DEF");
    CheckInKnown(s, "QQ3GHI");
    CheckInKnown(s, "QQ9XYZ");
    CheckInKnown(s, "QQ3ABC", {"ONE", "TWO"});
    s.alt('E');
    s.expectRow(10, 24, "WHAT CALL DO YOU WISH TO EDIT? ");
    s.expectColour(10, 24, kLightCyan);
    s.type("abc").enter();
    s.expectRow(3, 1,
                "#      1 - CALL    2 - NAME       3 - QTH        4 - TRAFFIC       5 - RETURN");
    s.expectRow(5, 1, " 4         QQ3ABC     CARL          EASTTOWN          ONE ");
    s.expectRow(6, 1, " 5         QQ3ABC+    CARL          EASTTOWN          TWO ");
    s.expectRow(19, 20, "WHICH NUMBER DO YOU WISH TO EDIT ( 4  -  5 )? ");
    s.expectColour(19, 20, kYellow);
    // The chosen slot is drawn afresh on row 5 without its number, wherever it stood in the list;
    // slot 5 was on row 6. The other match, the "#" of the heading and the question on row 19 are
    // wiped.
    s.type("5").enter();
    s.expectRow(3, 8, "1 - CALL    2 - NAME       3 - QTH        4 - TRAFFIC       5 - RETURN");
    EXPECT_EQ(s.row(4), Blank());
    s.expectRow(5, 1, "           QQ3ABC+    CARL          EASTTOWN          TWO ");
    EXPECT_EQ(s.row(6), Blank());
    EXPECT_EQ(s.row(19), Blank());
    s.expectRow(8, 4, "WHICH FIELD DO YOU WISH TO CHANGE: ");

    // A continuation slot's call corrected keeps no "+"; a call the file does not know leaves
    // name and QTH as they were.
    s.type("1");
    s.expectRow(13, 7, "WHAT IS THE CORRECT CALL SIGN? ");
    s.type("qq3abd").enter();
    s.expectRow(5, 1, "           QQ3ABD     CARL          EASTTOWN          TWO ");
    s.expectRow(8, 4, "WHICH FIELD DO YOU WISH TO CHANGE: ");
    EXPECT_EQ(CheckInList[5].call, "QQ3ABD");
    EXPECT_EQ(CheckInList[4].call, "QQ3ABC");  // the station's other slot is its own
    // After each correction the command asks for a field again, so several fields can be changed
    // in one go until 5 returns.
    s.type("2").type("carla").enter();
    s.type("3").type("east end").enter();
    s.expectRow(5, 1, "           QQ3ABD     CARLA         EAST END          TWO ");
    s.type("5");
    ExpectMainScreen(s);
    EXPECT_EQ(CheckInList[5].name, "CARLA");
    EXPECT_EQ(CheckInList[5].time, CheckInList[4].time);
    // Slots 4 and 5 now hold different calls, QQ3ABC and QQ3ABD, which makes five calls in the
    // list. The count still says 4: correcting a call does not count the stations again.
    s.expectRow(23, 35, "YOUR COUNT:  4 ");
}

// The question names the first and the last slot listed, and only a listed slot is taken.
TEST(EditEntry, TheNumberMustNameAListedSlot) {
    Scenario s;
    s.stationFile(kStations).start();
    // QQ1ABC gets slots 2 and 3, the nine QR stations slots 4 to 12, and the second check-in of
    // QQ1ABC slot 13, which leaves a gap between the listed slots.
    CheckInKnown(s, "QQ2DEF");
    CheckInKnown(s, "QQ1ABC", {"ONE", "TWO"});
    for (int n = 4; n <= 12; ++n) CheckInNew(s, "QR" + std::to_string(n) + "NEW", "OP", "LAKE");
    CheckInKnown(s, "QQ1ABC");
    s.alt('E').type("ABC").enter();
    s.expectRow(5, 1, " 2         QQ1ABC ");
    s.expectRow(6, 1, " 3         QQ1ABC+ ");
    s.expectRow(7, 1, " 13        QQ1ABC ");
    s.expectRow(19, 20, "WHICH NUMBER DO YOU WISH TO EDIT ( 2  -  13 )? ");
    s.takeSounds();
    // 4 and 12 lie between 2 and 13 but belong to other stations, so a check of the range alone
    // would let them through. 1 and 14 lie just outside, and X, 1.5 and -1 are no slot numbers at
    // all.
    for (const char* refused : {"4", "1", "12", "14", "0", "250", "X", "1.5", "-1"}) {
        s.type(refused).enter();
        EXPECT_EQ(s.takeSounds(), kWarningBeep) << refused;
        s.expectRow(19, 20, "WHICH NUMBER DO YOU WISH TO EDIT ( 2  -  13 )?  ");
        // The question ends in column 66. The check before this one covers column 67, where a
        // reply begins, and this one columns 68 to 80, so nothing of a refused reply is left on
        // the row.
        EXPECT_EQ(s.text(19, 68, 13), std::string(13, ' ')) << refused;
    }
    s.type("13").enter();
    s.expectRow(5, 1, "           QQ1ABC     ANNA ");
    // The second Enter answers the field question with nothing and ends the command. It has to,
    // since the field question refuses Alt+E and the next command could not open.
    s.type("2").type("ANNIE").enter().enter();
    EXPECT_EQ(CheckInList[13].name, "ANNIE");
    // 13 was the third line of the list. Slots 2 and 4 keep their names, so the number was taken
    // as a slot and not as a place.
    EXPECT_EQ(CheckInList[2].name, "ANNA");
    EXPECT_EQ(CheckInList[4].name, "OP");
    s.alt('E').type("ABC").enter().type("3").enter();
    s.expectRow(5, 1, "           QQ1ABC+    ANNA ");
    s.escape();
    s.alt('E').type("ABC").enter().enter();  // an empty reply leaves
    ExpectMainScreen(s);
}

// A corrected field is written over the slot's row, which keeps nothing of the old one: not
// the end of a longer item, nor the last column of the row when the fields now start a row
// lower. Each stands while the alert of its correction waits for a key.
TEST(EditEntry, ACorrectionLeavesNothingOfTheOldRow) {
    const std::string item = "FOR SPRINGDALE AND OAKDALE";  // columns 55 to 80
    const struct {
        const char* field;
        const char* reply;
        std::string row5;
    } cases[] = {
        {"4", "springdale", " 2         QQ9XYZ     DORA          WESTTOWN        SPRINGDALE"},
        {"1", "qq9xyz/ab12", "           QQ9XYZ/AB12"},
    };
    for (const auto& c : cases) {
        Scenario s;
        s.stationFile(kStations).start();
        // B12 is there for the second case: the corrected call QQ9XYZ/AB12 ends in it, so QQ2DEF
        // is looking for that call and the alert waits for a key. In the first case the wait comes
        // from SPRINGDALE naming nobody on the list.
        CheckInKnown(s, "QQ2DEF", {"B12"});
        CheckInKnown(s, "QQ9XYZ", {item});
        s.alt('E').type("XYZ").enter();
        s.expectRow(5, 55, item);
        s.type(c.field).type(c.reply).enter();
        s.expectRow(23, 28, "HIT ANY KEY TO CONTINUE");
        // The expected text is filled out to 80 columns, so leftovers anywhere on the row fail the
        // check. In the second case nothing follows the call, because its eleven characters send
        // the other fields to the row below.
        EXPECT_EQ(s.row(5), c.row5 + std::string(80 - c.row5.size(), ' ')) << c.field;
    }
}

TEST(EditEntry, OneMatchGoesStraightToTheFieldQuestion) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ2DEF");
    CheckInKnown(s, "QQ3GHI");
    s.alt('E').type("ghi").enter();
    s.expectRow(5, 1, " 2         QQ3GHI     EVA           NORTHTOWN");
    s.expectRow(8, 4, "WHICH FIELD DO YOU WISH TO CHANGE: ");
    EXPECT_EQ(s.row(19), Blank());
    s.takeSounds();
    // The fields are 1 to 5, so 0, 6, a letter and the key of the command itself are refused, one
    // warning each.
    s.type("0").type("6").type("A").key(ExtendedKey(kAltE));
    EXPECT_EQ(s.takeSounds(), Beeps(4));
    // The name corrected to the file's own call is looked up: name and QTH come from the file.
    s.type("1").type("xyz").enter();
    s.expectRow(5, 1, "           XYZ        DORA          WESTTOWN");
    // The call is kept as typed, XYZ, and not filled out to QQ9XYZ, although that is the station
    // whose name and QTH were fetched.
    EXPECT_EQ(CheckInList[2].call, "XYZ");
    EXPECT_EQ(CheckInList[2].name, "DORA");
    EXPECT_EQ(CheckInList[2].qth, "WESTTOWN");
    s.type("2").enter();  // an empty answer ends the command at once
    ExpectMainScreen(s);
    EXPECT_EQ(CheckInList[2].name, "DORA");
}

TEST(EditEntry, NoMatchAndADroppedStation) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ2DEF");
    CheckInKnown(s, "QQ3GHI");
    s.alt('D').type("C").type("GHI").enter();
    // The drop turned slot 2 into "QQ3GHI *", which no longer ends in GHI, so the edit command
    // does not find it by that key.
    s.alt('E').type("GHI").enter();
    EXPECT_EQ(PausedText(s, 12, 20, 35), "THAT CALL HAS NOT BEEN ENTERED YET!");
    EXPECT_EQ(s.pauseScreen().cells[11][19].fg, kYellow);
    EXPECT_EQ(s.device.clock.sleeps.back(), 3);
    ExpectMainScreen(s);
    s.alt('E').type("GHI *").enter();  // only a key with the mark finds it
    s.expectRow(5, 1, " 2         QQ3GHI *   EVA           * NORTHTOWN");
}

// Thirteen matches fill rows 5 to 17; row 18 says how many more there are, and the number
// question still takes any slot.
TEST(EditEntry, AMatchListLongerThanItsRowsSaysHowManyMore) {
    Scenario s;
    s.stationFile(kStations).start();
    for (int n = 1; n <= 15; ++n)
        CheckInNew(s, "QR" + std::to_string(n) + "NEW", "OP" + std::to_string(n), "LAKESIDE");
    s.alt('E').type("NEW").enter();
    s.expectRow(17, 1, " 13        QR13NEW");
    s.expectRow(18, 1, "... AND 2 MORE NOT SHOWN: TYPE MORE OF THE CALL, OR ANY SLOT NUMBER");
    s.expectRow(19, 20, "WHICH NUMBER DO YOU WISH TO EDIT ( 1  -  15 )? ");
    EXPECT_EQ(s.row(25), Blank());
    // Slot 15 is one of the two matches not shown. It is taken all the same, since the reply is
    // held against all the matches and not just the rows on the screen.
    s.type("15").enter();
    s.expectRow(5, 12, "QR15NEW    OP15");
    for (int row = 16; row <= 19; ++row) EXPECT_EQ(s.row(row), Blank()) << row;
}

// ---- The alerts of a correction, through the edit command ---------------------------------

// The last check-in's alert left its row taken: the correction's line goes on below it.
TEST(EditAlerts, ACorrectedCallHearsWhoIsLookingForItWithTheSlotAsStored) {
    Scenario s;
    s.stationFile(kStations).start();
    // ONE is in slot 1 and XYZ in slot 2, the "+" slot of QQ1ABC; QQ2DEF follows in slot 3. An
    // item names a station by the end of its call, so XYZ waits for QQ9XYZ and GHI for QQ3GHI.
    CheckInKnown(s, "QQ1ABC", {"ONE", "XYZ"});
    CheckInKnown(s, "QQ2DEF", {"GHI"});
    s.type("QQ3GHI").enter().enter().enter();
    s.expectRow(17, 20, "EVA CALL BOB, QQ2DEF.  HE IS LOOKING FOR YOU");
    s.enter();
    s.takeSounds();
    s.alt('E').type("DEF").enter().type("1").type("QQ9XYZ").enter();
    s.expectRow(5, 12, "QQ9XYZ     DORA          WESTTOWN");
    EXPECT_EQ(s.row(17), Blank());
    s.expectRow(18, 20, "DORA CALL ANNA, QQ1ABC+.  HE IS LOOKING FOR YOU");
    s.expectColour(18, 20, kLightCyan);
    s.expectRow(23, 28, "HIT ANY KEY TO CONTINUE");
    s.expectColour(23, 28, kYellow);
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    // Announcing the search uses up the item that asked for it. Only XYZ in slot 2 is emptied; the
    // station's other item, ONE, goes on waiting.
    EXPECT_EQ(CheckInList[2].traffic, "");
    EXPECT_EQ(CheckInList[1].traffic, "ONE");
    s.type("z");
    EXPECT_EQ(s.row(18), Blank());
    EXPECT_EQ(s.row(23), Blank());
    s.expectRow(8, 4, "WHICH FIELD DO YOU WISH TO CHANGE: ");

    // Corrected again, to a call nobody is looking for: no line and no wait.
    s.type("1").type("QQ2DEF").enter();
    s.expectRow(8, 4, "WHICH FIELD DO YOU WISH TO CHANGE: ");
    EXPECT_EQ(s.row(23), Blank());
    EXPECT_TRUE(s.takeSounds().empty());
    EXPECT_EQ(CheckInList[3].name, "BOB");

    // The line announced started the rows again: the next one stands on row 17.
    s.type("1").type("QQ5ONE").enter();
    s.expectRow(17, 20, "BOB CALL ANNA, QQ1ABC.  HE IS LOOKING FOR YOU");
    EXPECT_EQ(CheckInList[1].traffic, "");
}

TEST(EditAlerts, ACorrectedItemAnnouncesOnlyTheFirstStationItNames) {
    Scenario s;
    s.stationFile(kStations).start();
    // ANNA in slot 1 and EVA in slot 2 are both in NORTHTOWN, so "north" fits both, and the lower
    // slot is the one announced. X1, X2 and X3 only mark whose traffic is touched.
    CheckInKnown(s, "QQ1ABC", {"X1"});
    CheckInKnown(s, "QQ3GHI", {"X3"});
    CheckInKnown(s, "QQ2DEF", {"X2"});
    s.takeSounds();
    s.alt('E').type("DEF").enter().type("4");
    s.expectRow(13, 7, "WHAT IS THE CORRECT TRAFFIC? ");
    s.type("north").enter();
    s.expectRow(5, 53, "NORTH   ");
    s.expectRow(17, 20, "BOB.  GIVE ANNA, QQ1ABC IN NORTHTOWN A CALL. ");
    EXPECT_EQ(s.row(18), Blank());
    s.expectRow(23, 28, "HIT ANY KEY TO CONTINUE");
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    // The announcement empties the item of the station it names and the corrected item itself,
    // while EVA, who was passed over, keeps X3. Row 5 goes on showing NORTH until the key is
    // pressed and is then drawn without it.
    EXPECT_EQ(CheckInList[1].traffic, "");
    EXPECT_EQ(CheckInList[2].traffic, "X3");
    EXPECT_EQ(CheckInList[3].traffic, "");
    s.enter();
    s.expectRow(5, 1, "           QQ2DEF     BOB           SOUTHTOWN          ");
    EXPECT_EQ(s.row(17), Blank());
}

TEST(EditAlerts, ACorrectedItemThatNamesNobodyElseIsNotOnFrequency) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ1ABC", {"ONE", "TWO"});
    s.takeSounds();
    s.alt('E').type("ABC").enter().type("2").enter();
    // QQ1ABC is in NORTHTOWN itself, and its other slot does not count as someone to call. The
    // item finds nobody, is kept as traffic, and the notice comes without a sound.
    s.type("4").type("north").enter();  // its own town only
    s.expectRow(21, 28, "NORTH IS NOT ON FREQUENCY");
    s.expectColour(21, 28, kYellow);
    s.expectRow(23, 28, "HIT ANY KEY TO CONTINUE");
    EXPECT_TRUE(s.takeSounds().empty());
    EXPECT_EQ(CheckInList[2].traffic, "NORTH");
    s.enter();
    EXPECT_EQ(s.row(21), Blank());
    s.type("4").type("zzz").enter();
    s.expectRow(21, 28, "ZZZ IS NOT ON FREQUENCY  ");
    s.enter().type("5");
    ExpectMainScreen(s);
    EXPECT_EQ(CheckInList[2].traffic, "ZZZ");
}

// ---- Delete an entry ------------------------------------------------------------------------

TEST(DeleteEntry, AContinuationSlotGoesAndTheCountStays) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ3ABC", {"ONE", "TWO"});
    // The five seconds give QQ9XYZ a time different from QQ3ABC's, so the check after the deletion
    // can tell whether the time moved along with the slot.
    s.wait(5);
    CheckInKnown(s, "QQ9XYZ", {"LAST"});
    s.alt('X');
    s.expectRow(12, 15, "WHAT CALL DO YOU WISH DELETED? ");
    s.type("abc").enter();
    s.expectRow(2, 1, " #      CALL      NAME            QTH                   TRAFFIC");
    s.expectRow(4, 1, " 1     QQ3ABC     CARL         EASTTOWN               ONE ");
    s.expectRow(5, 1, " 2     QQ3ABC+    CARL         EASTTOWN               TWO ");
    s.expectRow(19, 15, "WHICH NUMBER DO YOU WISH TO DELETE ( 1  -  2 )? ");
    s.takeSounds();
    for (const char* refused : {"3", "0", "X", "1.5"}) {
        s.type(refused).enter();
        EXPECT_EQ(s.takeSounds(), kWarningBeep) << refused;
        s.expectRow(19, 15, "WHICH NUMBER DO YOU WISH TO DELETE ( 1  -  2 )?  ");
    }
    s.type("2").enter();
    s.expectRow(2, 1, "         CALL      NAME                QTH                 TRAFFIC");
    s.expectRow(4, 10, "QQ3ABC+   CARL           EASTTOWN            TWO");
    s.expectRow(14, 15, "ARE YOU SURE YOU WISH TO DELETE THIS ENTRY (Y/N)?");
    s.type("Q");
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.type("y");
    ExpectMainScreen(s);
    // The slots above the deleted one move down by one and the last is emptied: QQ9XYZ goes from
    // slot 3 to slot 2. lastSlot falls to 2 and currentSlot, the next free one, to 3; pendingStart
    // equals it because no batch is open.
    EXPECT_EQ(CheckInList[1].call, "QQ3ABC");
    EXPECT_EQ(CheckInList[2].call, "QQ9XYZ");
    EXPECT_EQ(CheckInList[2].time, "19:30:05");  // its own time moved with it
    EXPECT_EQ(CheckInList[3].call, "");
    EXPECT_EQ(lastSlot, 2);
    EXPECT_EQ(currentSlot, 3);
    EXPECT_EQ(pendingStart, 3);
    // QQ3ABC still has slot 1, so both stations are still counted.
    s.expectRow(23, 35, "YOUR COUNT:  2 ");
}

TEST(DeleteEntry, TheCountFallsOnlyWhenTheStationHasNoSlotLeft) {
    const struct {
        bool dropFirst;
        const char* typed;
        // nullptr stands for no number question: a single candidate goes straight to the Y/N
        // question.
        const char* number;
        int countAfter;
    } cases[] = {
        {false, "XYZ", nullptr, 2},  // QQ9XYZ's only slot, the single candidate
        {false, "ABC", "1", 3},      // QQ3ABC while QQ3ABC+ remains
        {false, "ABC", "2", 3},      // QQ3ABC+ while QQ3ABC remains
        {true, "XYZ", nullptr, 2},   // a dropped slot is still found, and still counts
    };
    for (const auto& c : cases) {
        Scenario s;
        s.stationFile(kStations).start();
        CheckInKnown(s, "QQ3ABC", {"ONE", "TWO"});
        CheckInKnown(s, "QQ2DEF");
        CheckInKnown(s, "QQ9XYZ");
        // Unlike the edit command, the delete command finds a dropped slot by the plain end of its
        // call, so XYZ still fits "QQ9XYZ *".
        if (c.dropFirst) s.alt('D').type("C").type("XYZ").enter();
        s.alt('X').type(c.typed).enter();
        if (c.number != nullptr) s.type(c.number).enter();
        s.expectRow(14, 15, "ARE YOU SURE YOU WISH TO DELETE THIS ENTRY (Y/N)?");
        s.type("Y");
        s.expectRow(23, 35, "YOUR COUNT:  " + std::to_string(c.countAfter) + " ");
        // Each case starts with four slots, two of QQ3ABC and one each of the others, and deletes
        // one of them.
        EXPECT_EQ(lastSlot, 3) << c.typed;
    }
}

TEST(DeleteEntry, ACallThatBeginsAnotherStationsCallIsAStationOfItsOwn) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ1ABC");
    CheckInNew(s, "QQ1AB", "ABE", "HILL");
    // QQ1ABC does not end in QQ1AB, so there is one candidate. The count must fall from 2 to 1:
    // comparing only the beginnings of calls would take QQ1ABC for a remaining slot of QQ1AB and
    // leave it at 2.
    s.alt('X').type("QQ1AB").enter().type("Y");
    EXPECT_EQ(lastSlot, 1);
    s.expectRow(23, 35, "YOUR COUNT:  1 ");
}

TEST(DeleteEntry, NoEnterAndNoCandidateChangeNothing) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ3ABC", {"ONE", "TWO"});
    // Four ways out are tried in turn: no number, "n" to the last question, a call nobody has, and
    // no call at all. The list and the count are checked once, after all of them.
    s.alt('X').type("ABC").enter().enter();
    ExpectMainScreen(s);
    s.alt('X').type("ABC").enter().type("1").enter().type("n");
    ExpectMainScreen(s);
    s.alt('X').type("ZZZ").enter();
    EXPECT_EQ(PausedText(s, 12, 20, 35), "THAT CALL HAS NOT BEEN ENTERED YET!");
    EXPECT_EQ(s.device.clock.sleeps.back(), 3);
    s.alt('X').enter();
    ExpectMainScreen(s);
    EXPECT_EQ(lastSlot, 2);
    EXPECT_EQ(CheckInList[2].call, "QQ3ABC+");
    s.expectRow(23, 35, "YOUR COUNT:  1 ");
}

// Fourteen candidates fill rows 4 to 17; row 18 says how many more follow, and every one of
// them can be chosen by its number on either page.
TEST(DeleteEntry, MoreCandidatesThanRowsComeOnTheNextPage) {
    Scenario s;
    s.stationFile(kStations).start();
    for (int n = 1; n <= 16; ++n)
        CheckInNew(s, "QR" + std::to_string(n) + "NEW", "OP" + std::to_string(n), "LAKESIDE");
    s.alt('X').type("NEW").enter();
    s.expectRow(17, 1, " 14    QR14NEW");
    s.expectRow(18, 1, "... AND 2 MORE ON THE NEXT PAGE: [ENTER] ALONE TO SEE THEM");
    s.expectRow(19, 15, "WHICH NUMBER DO YOU WISH TO DELETE ( 1  -  16 )? ");
    s.takeSounds();
    s.type("17").enter();
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.enter();
    s.expectRow(4, 1, " 15    QR15NEW");
    s.expectRow(5, 1, " 16    QR16NEW");
    EXPECT_EQ(s.row(6), std::string(80, ' '));
    EXPECT_EQ(s.row(18), std::string(80, ' '));
    s.expectRow(19, 15, "WHICH NUMBER DO YOU WISH TO DELETE ( 1  -  16 )? ");
    // The number chosen belongs to a row of the first page while the second is showing. Deleting
    // slot 3 moves QR4NEW into it.
    s.type("3").enter().type("Y");
    EXPECT_EQ(CheckInList[3].call, "QR4NEW");
    EXPECT_EQ(lastSlot, 15);

    // Enter alone on the last page leaves, as it does on a list of one page.
    s.alt('X').type("NEW").enter().enter().enter();
    ExpectMainScreen(s);
    EXPECT_EQ(lastSlot, 15);
}

TEST(DeleteEntry, AnOpenBatchMovesDownWithItsTypedCalls) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ1ABC");
    CheckInKnown(s, "QQ2DEF");
    // Calls typed but not yet completed stand in slots 3 and 4 with their text in scratchCall.
    // Deleting slot 1 must move that text down with them and bring pendingStart from 3 to 2, or
    // the batch would start at the wrong call.
    s.type("GHI").enter().type("XYZ").enter();
    s.alt('X').type("ABC").enter().type("Y");
    ExpectMainScreen(s, 12);
    EXPECT_EQ(CheckInList[1].call, "QQ2DEF");
    EXPECT_EQ(CheckInList[2].scratchCall, "GHI");
    EXPECT_EQ(CheckInList[3].scratchCall, "XYZ");
    EXPECT_EQ(pendingStart, 2);
    EXPECT_EQ(lastSlot, 3);
    // Enter with nothing typed takes up the batch from pendingStart. Each station then needs two
    // more, one to accept it and one for no traffic.
    s.enter();
    s.expectRow(2, 25, "QQ3GHI, EVA IN NORTHTOWN");
    s.enter().enter();
    s.expectRow(2, 25, "QQ9XYZ, DORA IN WESTTOWN");
    s.enter().enter();
    ExpectMainScreen(s);
    EXPECT_EQ(CheckInList[3].call, "QQ9XYZ");
    s.expectRow(23, 35, "YOUR COUNT:  3 ");
}

// A call of the open batch whose completion was put off with M has its call already; taking
// it out leaves the batch starting where it did, so no completed check-in is taken again.
TEST(DeleteEntry, ACallOfTheOpenBatchLeavesTheBatchWhereItStarts) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ1ABC");
    s.type("DEF").enter().type("XYZ").enter().enter();
    s.type("M").enter();  // QQ2DEF and XYZ stay pending
    s.alt('X').type("DEF").enter().type("Y");
    // The batch began at slot 2 and slot 2 itself was deleted, so XYZ moves into the starting
    // place. Lowering pendingStart here, as for a deletion below the batch, would give 1 and take
    // in QQ1ABC.
    EXPECT_EQ(pendingStart, 2);
    EXPECT_EQ(CheckInList[2].scratchCall, "XYZ");
    // The two are QQ1ABC and XYZ, so a pending call counts before its details are taken.
    s.expectRow(23, 35, "YOUR COUNT:  2 ");
    s.enter();
    s.expectRow(2, 25, "QQ9XYZ, DORA IN WESTTOWN");
    s.enter().enter();
    EXPECT_EQ(CheckInList[1].call, "QQ1ABC");
    EXPECT_EQ(CheckInList[2].call, "QQ9XYZ");
    EXPECT_EQ(lastSlot, 2);
}

}  // namespace

// ---- A full list of 200 slots -----------------------------------------------------------------

// Forty stations with five items each: every slot of the list in use, as the check-in flow
// fills it.
class FullListTest : public ::testing::Test {
protected:
    // The shared ending FUL finds every station, while a number before it, as in 40FUL, picks out
    // one.
    static std::string Call(int n) { return "QS" + std::to_string(n) + "FUL"; }
    void SetUp() override {
        std::vector<std::string> lines;
        for (int n = 1; n <= 40; ++n)
            lines.push_back(Call(n) + ",OP" + std::to_string(n) + ",TOWN" + std::to_string(n % 4));
        s.stationFile(lines).start();
        for (int n = 1; n <= 40; ++n) CheckInKnown(s, Call(n), {"I1", "I2", "I3", "I4", "I5"});
        // 40 stations with 5 items each make 200 slots, so currentSlot stands one past the last.
        // These are ASSERTs because the tests' page sums hold only for a full list; a failure here
        // keeps the test body from running.
        ASSERT_EQ(lastSlot, 200);
        ASSERT_EQ(currentSlot, 201);
    }
    // Keys until the text stands at row, column; how many were needed.
    int KeysUntil(int row, int column, const std::string& text) {
        // A text already on the screen needs 0 keys. One that never comes ends the loop at 50,
        // which fails the caller's comparison instead of running for ever.
        int keys = 0;
        while (s.text(row, column, Len(text)) != text && keys < 50) {
            s.enter();
            ++keys;
        }
        return keys;
    }
    Scenario s;
};

TEST_F(FullListTest, TheListsPageThroughEverySlotAndEveryItem) {
    s.alt('L');
    // 13 pages of 15 make 195, and the last 5 slots stand on the fourteenth page, reached after 13
    // keys.
    EXPECT_EQ(KeysUntil(11, 28, "END OF LIST SO FAR....."), 13);  // 13 full pages, then 5 rows
    s.expectRow(9, 10, "QS40FUL+");
    s.enter();
    s.alt('T');
    // 11 × 18 = 198, so the last page holds items 199 and 200 on rows 5 and 6, and row 7 stays
    // blank.
    EXPECT_EQ(KeysUntil(23, 20, "HIT ANY KEY TO RETURN"), 11);  // 11 pages of 18, then 2
    s.expectRow(6, 1, "  I5 - Listed by QS40FUL ");
    EXPECT_EQ(s.row(7), Blank());
    s.enter();
    s.alt('C').type("FUL").enter();
    EXPECT_EQ(KeysUntil(23, 20, "HIT ANY KEY TO RETURN"), 3);  // 40 stations, 10 a page
    // The fortieth station closes the fourth page, after three keys. Its town is TOWN0 because 40
    // % 4 is 0.
    s.expectRow(21, 20, "OP40, QS40FUL IN TOWN0 IS ON FREQUENCY.");
    s.enter();
    ExpectMainScreen(s);
}

TEST_F(FullListTest, TheChangingCommandsKeepToTheirRows) {
    s.alt('D').type("C").type("FUL").enter();
    // The drop command counts stations, 40 here, where the edit command below counts slots: 200
    // less the 13 shown leaves 187.
    s.expectRow(9, 16, "ONLY 7 OF 40 CALLS SHOWN");
    s.escape();
    s.alt('E').type("FUL").enter();
    s.expectRow(18, 1, "... AND 187 MORE NOT SHOWN");
    s.expectRow(19, 20, "WHICH NUMBER DO YOU WISH TO EDIT ( 1  -  200 )? ");
    s.takeSounds();
    s.type("201").enter();
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.type("200").enter();
    s.expectRow(5, 12, "QS40FUL+   OP40");
    s.escape();
    s.alt('X').type("40FUL").enter();
    // The delete list numbers its candidates from 1. QS40FUL holds slots 196 to 200, so slot 200
    // is number 5 here, while the edit command asked for it as 200.
    s.expectRow(8, 1, " 5     QS40FUL+");
    s.type("5").enter().type("Y");
    EXPECT_EQ(lastSlot, 199);
    EXPECT_EQ(currentSlot, 200);
    s.expectRow(23, 35, "YOUR COUNT:  40 ");
    // Slot 200 is free again for a call.
    s.type("QS1FUL").enter();
    EXPECT_EQ(lastSlot, 200);
    EXPECT_EQ(currentSlot, 201);
}

// ---- An open batch ------------------------------------------------------------------------

TEST(OpenBatch, SurvivesEveryListCommand) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ1ABC", {"ONE", "TWO"});
    CheckInKnown(s, "QQ3ABC", {"THREE"});
    s.type("DEF").enter().type("XYZ").enter();  // typed, details not yet taken
    const struct {
        char command;
        std::vector<std::string> keys;
    } runs[] = {
        {'L', {kEnter}},
        {'T', {kEnter}},
        {'F', {"NORTH", kEnter, kEnter}},
        {'C', {"ABC", kEnter, kEnter}},
        {'D', {"C", "ABC", kEnter, kEscape}},
        {'D', {"T", "1ABC", kEnter, kEnter}},
        {'E', {"ABC", kEnter, "2", kEnter, "5"}},
        {'X', {"ABC", kEnter, kEnter}},
        {'X', {"3ABC", kEnter, "N"}},
    };
    for (const auto& run : runs) {
        s.alt(run.command);
        // A string of one character goes in as a single key press, a longer one as typed text.
        for (const std::string& key : run.keys) key.size() == 1 ? s.key(key) : s.type(key);
        ExpectMainScreen(s, 12);
        // The completed check-ins fill slots 1 to 3, so the batch has slots 4 and 5. It is checked
        // after every run, and the run's letter tells which command disturbed it.
        EXPECT_EQ(CheckInList[4].scratchCall, "DEF") << run.command;
        EXPECT_EQ(CheckInList[5].scratchCall, "XYZ") << run.command;
        EXPECT_EQ(pendingStart, 4) << run.command;
        EXPECT_EQ(lastSlot, 5) << run.command;
        EXPECT_EQ(currentSlot, 6) << run.command;
    }
    EXPECT_EQ(CheckInList[1].traffic, "ONE");
    s.enter();
    s.expectRow(2, 25, "QQ2DEF, BOB IN SOUTHTOWN");
    // Two Enters for each of the two stations: accept it, then no traffic.
    s.enter().enter().enter().enter();
    ExpectMainScreen(s);
    EXPECT_EQ(CheckInList[5].call, "QQ9XYZ");
    s.expectRow(23, 35, "YOUR COUNT:  4 ");
}

TEST(DeleteEntry, TheOnlySlotLeavesAnEmptyListThatTakesCallsAgain) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ9XYZ");
    s.alt('X').type("XYZ").enter();
    s.expectRow(4, 1, " 1     QQ9XYZ");
    s.type("Y");
    s.expectRow(23, 35, "YOUR COUNT:  0 ");
    // An emptied list is back at its start, with slot 1 the next to fill. The check-in at the end
    // proves that the flow works from there and that the count rises from 0 again.
    EXPECT_EQ(currentSlot, 1);
    s.alt('L');
    EXPECT_EQ(PausedText(s, 12, 26, 28), "THERE ARE NO ENTRIES TO LIST");
    CheckInKnown(s, "QQ2DEF");
    EXPECT_EQ(CheckInList[1].call, "QQ2DEF");
    s.expectRow(23, 35, "YOUR COUNT:  1 ");
}
