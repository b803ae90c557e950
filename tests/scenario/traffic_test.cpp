// The traffic lines of a check-in: items, their slots and times, the keys of a line, the note
// pad from the line, and the log-sheet line.
#include <gtest/gtest.h>

#include "net/console_state.h"
#include "net/settings.h"
#include "harness/scenario.h"
#include "logprint/log_sheet.h"
#include "notepad/note_pad.h"
#include "services/console_services.h"

namespace {

// Once a call is confirmed, the console asks for its traffic, and these tests follow the items
// typed there into the shared CheckInList. Calls are entered first and wait as pending slots; an
// empty Enter closes the batch, a further one confirms the station, and an empty traffic line
// moves on to the next. The tests send keys in that order, then read both the screen and the
// console's global counters. The log-sheet tests switch on printLogSheet and compare the printer's
// bytes for the same kind of session.
constexpr int kYellow = 14, kLightCyan = 11;

// The endings differ, so typing ABC, DEF or XYZ picks exactly one station.
const std::vector<std::string> kStations = {"QQ1ABC,ANNA,NORTHTOWN", "QQ2DEF,BOB,SOUTHTOWN",
                                            "QQ9XYZ,DORA,WESTTOWN"};

TEST(Traffic, ThreeItemsTakeThreeSlotsAndThePendingCallsMoveUp) {
    Scenario s;
    s.stationFile(kStations);
    s.start();
    for (const char* call : {"ABC", "DEF", "XYZ"}) s.type(call).enter();
    s.enter().enter();  // QQ1ABC confirmed; line 1 opens
    s.wait(5).type("one").enter();
    s.expectRow(11, 30, " 1 ONE  ");
    s.expectRow(12, 30, " 2 _");
    s.wait(5).type("two").enter().wait(5).type("three").enter();
    s.expectRow(14, 30, " 4 _");
    s.enter();  // line 4 left empty
    s.expectRow(2, 25, "QQ2DEF, BOB IN SOUTHTOWN");

    const char* items[] = {"ONE", "TWO", "THREE"};
    const char* times[] = {"19:30:00", "19:30:05", "19:30:10"};
    for (int slot = 1; slot <= 3; ++slot) {
        const CheckIn& c = CheckInList[slot];
        // The plus marks the further items of the same check-in.
        EXPECT_EQ(c.call, slot == 1 ? "QQ1ABC" : "QQ1ABC+") << slot;
        EXPECT_EQ(c.name, "ANNA");
        EXPECT_EQ(c.qth, "NORTHTOWN");
        EXPECT_EQ(c.traffic, items[slot - 1]);
        EXPECT_EQ(c.time, times[slot - 1]);
    }
    // DEF and XYZ waited in slots 2 and 3; the two extra items push them to 4 and 5 with their
    // order kept.
    EXPECT_EQ(CheckInList[4].scratchCall, "DEF");
    EXPECT_EQ(CheckInList[5].scratchCall, "XYZ");
    EXPECT_EQ(lastSlot, 5);
    EXPECT_EQ(currentSlot, 4);

    // Two Enters for each remaining station: one confirms it, one leaves its first line empty.
    s.enter().enter().enter().enter();
    // Five slots are filled but three stations checked in, so slots with a plus are not counted.
    s.expectRow(23, 35, "YOUR COUNT:  3 ");
    EXPECT_EQ(CheckInList[4].call, "QQ2DEF");
    EXPECT_EQ(CheckInList[5].call, "QQ9XYZ");
    EXPECT_EQ(currentSlot, 6);
    EXPECT_EQ(pendingStart, 6);
}

TEST(Traffic, FiveItemsEndTheTrafficWithoutASixthLine) {
    Scenario s;
    s.stationFile(kStations);
    s.start().type("ABC").enter().enter().enter();
    // No empty line follows the fifth item; its own Enter must end the traffic.
    for (const char* item : {"A1", "A2", "A3", "A4", "A5"}) s.type(item).enter();
    s.expectRow(23, 35, "YOUR COUNT:  1 ");
    EXPECT_EQ(CheckInList[5].call, "QQ1ABC+");
    EXPECT_EQ(CheckInList[5].traffic, "A5");
    EXPECT_EQ(CheckInList[6].call, "");
    EXPECT_EQ(currentSlot, 6);
    EXPECT_EQ(lastSlot, 5);
}

TEST(Traffic, AnEmptyFirstLineKeepsTheTimeTheLineWasOpened) {
    Scenario s;
    s.stationFile(kStations);
    s.start().type("ABC").enter().enter().enter();
    // Taking the time at this Enter would give 19:30:42.
    s.wait(42).enter();
    EXPECT_EQ(CheckInList[1].time, "19:30:00");
    EXPECT_EQ(CheckInList[1].traffic, "");
}

TEST(Traffic, BackspaceAndTheNotePadHint) {
    Scenario s;
    s.stationFile(kStations);
    s.start().type("ABC").enter().enter().enter();
    s.type("a");
    // The line number fills columns 30 to 32, so the text starts at column 33.
    s.expectRow(11, 33, "A_");
    EXPECT_EQ(s.text(23, 30, 20), std::string(20, ' '));
    s.backspace();  // no key left: the hint comes back
    s.expectRow(11, 33, "_ ");
    s.expectRow(23, 30, "ALT - P for Note Pad");
    s.backspace();  // on an empty line: nothing is removed, but the hint goes
    s.expectRow(11, 33, "_ ");
    EXPECT_EQ(s.text(23, 30, 20), std::string(20, ' '));
    s.type("bc").backspace();
    s.expectRow(11, 33, "B_ ");
    s.enter();
    EXPECT_EQ(CheckInList[1].traffic, "B");
    EXPECT_TRUE(s.takeSounds().empty());
}

TEST(Traffic, EveryOtherKeyIsTextUpToTheEndOfTheRow) {
    Scenario s;
    s.stationFile(kStations);
    s.start().type("ABC").enter().enter().enter();
    s.type("x").escape().alt('Z').key("\t");
    // Alt-Z arrives as two bytes, a NUL and a comma. The length 5 is given because a plain literal
    // would stop at the NUL.
    EXPECT_EQ(s.text(11, 33, 5), std::string("X\x1b\0,\t", 5));
    s.enter();
    EXPECT_EQ(CheckInList[1].traffic, std::string("X\x1b\0,\t", 5));
    s.enter();  // ends the traffic

    s.type("ABC").enter().enter().enter();
    // From column 33, 47 characters end at column 79 and leave column 80 for the cursor mark.
    s.type(std::string(47, 'q'));
    EXPECT_TRUE(s.takeSounds().empty());
    s.type("q");
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    // A two-byte key is refused whole, with one warning.
    s.alt('Z');
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.expectRow(11, 33, std::string(47, 'Q') + "_");
    // A long item wiped back by Backspace leaves no stray cursor mark behind it.
    for (int i = 0; i < 20; ++i) s.backspace();
    s.expectRow(11, 33, std::string(27, 'Q') + "_ ");
    // With 27 characters left, the cursor mark is at column 60, so everything from 61 on must be
    // blank.
    EXPECT_EQ(s.text(11, 61, 20), std::string(20, ' '));
    s.enter();
    EXPECT_EQ(CheckInList[2].traffic, std::string(27, 'Q'));
}

TEST(Traffic, TheNotePadFromATrafficLineComesBackToThatLine) {
    Scenario s;
    s.stationFile(kStations);
    s.start().type("ABC").enter().type("DEF").enter().enter().enter();
    s.type("one").wait(3).enter().type("tw").alt('P');
    s.expectRow(1, 35, "NOTE PAD");
    EXPECT_TRUE(notePadFromTraffic);
    // The second Enter, on an empty line, closes the pad. The minute spent there must not change
    // the time of the traffic line.
    s.type("call bob").enter().wait(60).enter();

    s.expectRow(2, 25, "QQ1ABC, ANNA IN NORTHTOWN");
    s.expectColour(2, 25, kYellow);
    s.expectRow(8, 20, "WHAT IS THE TRAFFIC? (IF NONE - PRESS ENTER)");
    s.expectRow(11, 30, " 1 ONE ");
    s.expectRow(12, 30, " 2 _ ");
    EXPECT_EQ(s.text(23, 30, 20), std::string(20, ' '));  // two keys were typed on the line
    EXPECT_FALSE(notePadFromTraffic);
    s.type("o");
    s.expectRow(12, 33, "TWO_");
    s.enter().enter();
    s.expectRow(2, 25, "QQ2DEF, BOB IN SOUTHTOWN");
    EXPECT_EQ(CheckInList[2].traffic, "TWO");
    EXPECT_EQ(CheckInList[2].time, "19:30:03");
    // The pad keeps small letters, unlike a traffic line, and the empty closing line is not
    // counted.
    EXPECT_EQ(NotePad[1], "call bob");
    EXPECT_EQ(lineCount, 1);

    // From a line with nothing typed, the hint is shown again.
    s.enter().alt('P').enter();
    s.expectRow(11, 30, " 1 _");
    s.expectRow(23, 30, "ALT - P for Note Pad");
    s.expectColour(23, 30, kLightCyan);
}

// ---- The log-sheet line -----------------------------------------------------------------

std::string LogLine(const std::string& call, const std::string& name, const std::string& qth) {
    // The fields start at columns 10, 20 and 35, and the time at 55. A text wider than its field
    // would make the subtraction wrap, and Time() is read here, so build the line before the clock
    // moves on.
    auto pad = [](std::string text, size_t width) {
        return text + std::string(width - text.size(), ' ');
    };
    return std::string(9, ' ') + pad(call, 10) + pad(name, 15) + pad(qth, 20) + Time() + "\r\n";
}

TEST(LogLine, OneLinePerCheckInWithoutThePlus) {
    Scenario s;
    s.stationFile(kStations);
    s.start();
    printLogSheet = 1;
    s.type("ABC").enter().type("QQ4NEW").enter().enter().enter();
    s.type("one").enter().type("two").enter().wait(7).type("three").enter().enter();
    const std::string first = LogLine("QQ1ABC", "ANNA", "NORTHTOWN");
    EXPECT_EQ(s.device.printer.bytes, first);
    // The 22 characters of this location overrun its 20 columns and would run into the time. The
    // time therefore goes on a line of its own, after 54 blanks.
    s.enter().type("al").enter().type("a qth of twenty-two ch").enter().enter();
    EXPECT_EQ(s.device.printer.bytes.substr(first.size()),
              std::string(9, ' ') + "QQ4NEW    AL             A QTH OF TWENTY-TWO CH\r\n" +
                  std::string(54, ' ') + Time() + "\r\n");
    // Three lines were printed for two check-ins: the count goes by check-in, not by line of
    // paper.
    EXPECT_EQ(logLinesOnPage, 2);
}

TEST(LogLine, TheFiftiethLineIsFollowedByThePageHeader) {
    Scenario s;
    s.stationFile(kStations);
    s.start();
    printLogSheet = 1;
    // These calls only advance the count; nothing reaches the printer, so the output still begins
    // with the line of QQ1ABC.
    for (int line = 1; line <= 49; ++line) LogLinePrinted("", "", "", "");
    s.type("ABC").enter().enter().enter().enter();
    const std::string& printed = s.device.printer.bytes;
    std::string line = LogLine("QQ1ABC", "ANNA", "NORTHTOWN");
    ASSERT_EQ(printed.substr(0, line.size()), line);
    // Three bytes for the form feed and line end, 36 blanks, then ten for the page number and its
    // line end.
    EXPECT_EQ(printed.substr(line.size(), 3 + 36 + 10),
              "\x0c\r\n" + std::string(36, ' ') + "Page  2 \r\n");
    EXPECT_EQ(logLinesOnPage, 0);
}

TEST(LogLine, PrintingGivenUpLetsTheCheckInGoOn) {
    Scenario s;
    s.stationFile(kStations);
    s.start();
    printLogSheet = 1;
    // The exception must be stopped by the printing code; if it got further, the check-in could
    // not move on to QQ2DEF.
    SetPrinterTroubleHandler([](int) { throw PrintingGivenUp{}; });
    s.device.printer.FailAt(1, 27);
    s.type("ABC").enter().type("DEF").enter().enter().enter().enter();
    s.expectRow(2, 25, "QQ2DEF, BOB IN SOUTHTOWN");
    s.enter().enter();
    s.expectRow(23, 35, "YOUR COUNT:  2 ");
    // Nothing of the abandoned line is left, and the next check-in prints as usual.
    EXPECT_EQ(s.device.printer.bytes, LogLine("QQ2DEF", "BOB", "SOUTHTOWN"));
}

}  // namespace
