// The main screen as the operator meets it: the menu, the count row, the call prompt and the
// keys of the command loop.
#include <gtest/gtest.h>

#include "harness/scenario.h"
#include "net/colour_scheme.h"
#include "net/console_state.h"

namespace {

// Drives the main screen key by key and checks what stands on it, which keys beep and what the
// check-in state holds afterwards. Typed characters go into the call field at row 10, column 36,
// and Enter turns them into a waiting call and moves the prompt down a row. Commands run while
// that field is empty and beep while it holds text. Besides the screen, the tests read the
// console's global state, such as CheckInList and currentSlot, after starting a Scenario of their
// own. Taking the sounds also empties them, so the order of those calls decides which key a beep
// is blamed on.
constexpr int kCyan = 3, kLightCyan = 11, kLightRed = 12, kYellow = 14, kBlue = 1;

TEST(MainScreen, FullDrawingInTheFirstColourScheme) {
    Scenario s;
    s.start();
    // A line is cut into pieces wherever its colour changes, as row 6 shows, because the colour is
    // checked at the first column of each piece.
    const struct {
        int row, column;
        const char* text;
        int colour;
    } pieces[] = {
        {1, 3, "MENU - (Alt Keys - ", kYellow},
        {1, 22, "except [ENTER]", kLightCyan},
        {1, 36, ")", kYellow},
        {2, 44, "M = MEMORY", kCyan},
        {2, 63, "P = NOTE PAD", kCyan},
        {3, 3, "ENTER = END LIST", kLightCyan},
        {3, 22, "F = FIND CITY", kCyan},
        {3, 44, "E = EDIT ENTRY", kCyan},
        {3, 63, "N = EDIT NET-LOG", kCyan},
        {4, 3, "T = LIST TRAFFIC", kCyan},
        {4, 22, "C = FIND CALL", kCyan},
        {4, 44, "X = DELETE ENTRY", kCyan},
        {4, 63, "V = VIEW NET-LOG", kCyan},
        {5, 3, "L = LIST ENTRIES", kCyan},
        {5, 22, "D = DROP (CALL/TFC)", kCyan},
        {5, 44, "Q = QUIT", kCyan},
        {5, 63, "S = SORT NET-LOG", kCyan},
        {6, 1, "------", kYellow},
        {6, 75, "------", kYellow},
        {6, 8, "Use ", kLightRed},
        {6, 12, "F1", kYellow},
        {6, 14, " for NAMES in NET-LOG file or ", kLightRed},
        {6, 44, "F2", kYellow},
        {6, 46, " to enter the PREVIOUS COUNT", kLightRed},
        {8, 10, "THIS IS A SCRATCH PAD AREA FOR THE CALL CHECK-IN LIST.", kLightCyan},
        {10, 24, "ENTER CALL? ", kLightCyan},
        {10, 36, "_", kYellow + kBlink},
        {23, 35, "YOUR COUNT: ", kLightRed},
        {23, 47, " 0 ", kYellow},
        {25, 2, "TALLYRIG", kLightRed},
        {25, 71, "Vers. 5.8", kLightRed},
    };
    for (const auto& piece : pieces) {
        s.expectRow(piece.row, piece.column, piece.text);
        s.expectColour(piece.row, piece.column, piece.colour, kBlue);
    }
    // Nothing else stands on the screen, and all of it is on blue.
    EXPECT_EQ(s.text(23, 1, 34), std::string(34, ' '));
    // The own count ends at column 49. The columns on both sides of it are where the previous
    // count and the total appear once F2 has set one, so they must be blank here.
    EXPECT_EQ(s.text(23, 50, 31), std::string(31, ' '));
    EXPECT_EQ(s.row(24), std::string(80, ' '));
    // A cell without any text, to show that the empty area has the screen's colours too.
    s.expectColour(15, 40, kCyan, kBlue);
    EXPECT_TRUE(s.takeSounds().empty());
}

TEST(MainScreen, AltMShowsTheFreeSpaceOnce) {
    Scenario s;
    s.device.freeSpace = 12345;
    s.start().alt('M');
    s.expectRow(25, 30, "FREE SPACE =  12345 bytes");
    s.expectColour(25, 30, kYellow, kBlue);
    EXPECT_TRUE(s.takeSounds().empty());
    // The next full drawing leaves it out: the note pad, opened and closed at once.
    s.alt('P').enter();
    s.expectRow(23, 35, "YOUR COUNT:  0 ");
    EXPECT_EQ(s.text(25, 30, 25), std::string(25, ' ')) << s.screenText();
}

// Both sides of each limit: the warning below 1000 bytes, the out-of-memory stop below 500.
TEST(MainScreen, MemoryWarningBelow1000BytesAndTheStopBelow500) {
    // Both limits are exclusive: 1000 gives no warning and 999 does, 500 still only warns and 499
    // stops. The stop replaces the warning and the menu, so the last case expects neither of them.
    const struct {
        double free;
        bool warned, stopped;
    } cases[] = {{1000, false, false}, {999, true, false}, {500, true, false}, {499, false, true}};
    for (const auto& c : cases) {
        Scenario s;
        s.device.freeSpace = c.free;
        s.start();
        // Read as plain text and compared, instead of using expectRow, because some cases need the
        // message to be absent.
        bool warned = s.text(24, 22, 46) == "You are nearing the limit of free String Space";
        EXPECT_EQ(warned, c.warned) << c.free << "\n" << s.screenText();
        if (warned) s.expectColour(24, 22, kYellow + kBlink, kBlue);
        bool stopped = s.text(8, 10, 23) == "You have run out of mem";
        EXPECT_EQ(stopped, c.stopped) << c.free << "\n" << s.screenText();
        EXPECT_EQ(s.text(1, 3, 19) == "MENU - (Alt Keys - ", !c.stopped) << c.free;
    }
}

TEST(MainScreen, UnknownCommandKeyBeepsAndWipesTheCursorMark) {
    Scenario s;
    s.start().alt('Z');
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    // The cursor mark at column 36 is gone, but the cursor itself stays there, and the next typed
    // character brings the mark back behind it.
    EXPECT_EQ(s.text(10, 36, 30), std::string(30, ' '));
    EXPECT_EQ(s.cursorRow(), 10);
    EXPECT_EQ(s.cursorColumn(), 36);
    s.type("Q");
    s.expectRow(10, 24, "ENTER CALL? Q_");
}

TEST(MainScreen, CommandKeysBeepWhileACallIsHalfTyped) {
    Scenario s;
    s.start().type("QQ1");
    s.takeSounds();
    // L and M work from an empty field, and W would end the program, so the beep shows that the
    // half-typed call blocks them.
    for (char letter : {'L', 'M', 'W'}) {
        s.alt(letter);
        EXPECT_EQ(s.takeSounds(), kWarningBeep) << letter;
    }
    s.f1();
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.expectRow(10, 24, "ENTER CALL? QQ1_");
    s.expectRow(25, 30, "   ");  // Alt-M did not run
    EXPECT_FALSE(s.ended());     // nor did Alt-W
}

TEST(MainScreen, CtrlQQuitsOnlyFromAnEmptyCallField) {
    Scenario s;
    s.start().type("QQ").ctrl('Q');
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    EXPECT_FALSE(s.ended());
    // Two backspaces empty the field again, after which the same key that just beeped ends the
    // program.
    s.backspace().backspace().ctrl('Q');
    EXPECT_TRUE(s.ended());
    // The screen is handed back light grey on black.
    EXPECT_EQ(s.row(10), std::string(80, ' '));
    s.expectColour(10, 1, 7, 0);
}

TEST(MainScreen, AltWQuitsAtOnce) {
    Scenario s;
    s.start().alt('W');
    EXPECT_TRUE(s.ended());
}

// ---- The call field ---------------------------------------------------------------------

TEST(CallField, TypedCallsAreEchoedUpperCased) {
    Scenario s;
    s.start().type("qq1/a");
    s.expectRow(10, 24, "ENTER CALL? QQ1/A_");
    s.expectColour(10, 36, kYellow, kBlue);
    // Five characters from column 36 fill columns 36 to 40, so the blinking mark stands at 41.
    s.expectColour(10, 41, kYellow + kBlink, kBlue);
    EXPECT_TRUE(s.takeSounds().empty());
}

TEST(CallField, OtherKeysBeepAndChangeNothing) {
    Scenario s;
    s.start().type("QQ");
    for (std::string key : {"-", " ", "\x1b", "\t", "\x82", "*"}) {
        s.key(key);
        EXPECT_EQ(s.takeSounds(), kWarningBeep) << key;
    }
    s.expectRow(10, 24, "ENTER CALL? QQ_ ");
    // The slot takes the text while it is being typed, before Enter, so a refused key must leave
    // it alone as well as the screen.
    EXPECT_EQ(CheckInList[1].scratchCall, "QQ");
}

TEST(CallField, BackspaceRemovesTheLastCharacter) {
    Scenario s;
    s.start().type("QQ1X").backspace();
    // The blanks after the mark check that the removed character and the old mark were wiped.
    s.expectRow(10, 24, "ENTER CALL? QQ1_  ");
    s.backspace().backspace().backspace().backspace();  // the last one finds the field empty
    s.expectRow(10, 24, "ENTER CALL? _ ");
    EXPECT_TRUE(s.takeSounds().empty());
}

TEST(CallField, AOneCharacterCallIsRefused) {
    Scenario s;
    s.start().type("V").enter();
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.expectRow(10, 24, "ENTER CALL? _ ");
    // The refused call does not use up a slot: the next call typed still goes into slot 1.
    EXPECT_EQ(currentSlot, 1);
    s.alt('M');  // a full drawing shows the count
    s.expectRow(23, 35, "YOUR COUNT:  0 ");
}

TEST(CallField, AnAcceptedCallStaysOnItsRowAndCounts) {
    Scenario s;
    s.start().type("QQ1ABC").enter();
    s.expectRow(10, 24, "ENTER CALL? QQ1ABC ");
    s.expectColour(10, 36, kYellow, kBlue);
    s.expectRow(11, 24, "ENTER CALL? _");
    s.expectRow(23, 35, "YOUR COUNT:  0 ");  // the count row is drawn again with the screen
    // After one accepted call, currentSlot is the slot the next call will use, lastSlot the last
    // one filled, and pendingStart the first call of the open batch. scratchRow has gone up by one
    // along with the prompt.
    EXPECT_EQ(currentSlot, 2);
    EXPECT_EQ(lastSlot, 1);
    EXPECT_EQ(pendingStart, 1);
    EXPECT_EQ(scratchRow, 1);
    EXPECT_EQ(CheckInList[1].scratchCall, "QQ1ABC");
    EXPECT_TRUE(s.takeSounds().empty());
    s.alt('M');
    s.expectRow(23, 35, "YOUR COUNT:  1 ");
}

TEST(CallField, EnterOrBackspaceOnAnEmptyFieldAtTheStartDoNothing) {
    Scenario s;
    s.start().enter().backspace();
    s.expectRow(10, 24, "ENTER CALL? _");
    EXPECT_EQ(s.row(11), std::string(80, ' '));
    EXPECT_TRUE(s.takeSounds().empty());
    EXPECT_EQ(currentSlot, 1);
}

TEST(CallField, ACallWithAOneCharacterSuffixMovesToTheFrontOfTheBatch) {
    Scenario s;
    s.start();
    // The third call ends in a single character after the slash, so it goes to slot 1 and pushes
    // QQ1AB and QQ1CD down to 2 and 3. The two characters of QQ1GH/MM do not count as such a
    // suffix, and that call stays fourth.
    for (const char* call : {"QQ1AB", "QQ1CD", "QQ1EF/M", "QQ1GH/MM"}) s.type(call).enter();
    EXPECT_EQ(CheckInList[1].scratchCall, "QQ1EF/M");
    EXPECT_EQ(CheckInList[2].scratchCall, "QQ1AB");
    EXPECT_EQ(CheckInList[3].scratchCall, "QQ1CD");
    EXPECT_EQ(CheckInList[4].scratchCall, "QQ1GH/MM");
    // The screen keeps the typing order.
    s.expectRow(10, 36, "QQ1AB ");
    s.expectRow(12, 36, "QQ1EF/M ");
}

TEST(CallField, ACallLongerThanTheFieldIsRefused) {
    Scenario s;
    // 43 characters fill columns 36 to 78 and leave column 79 for the cursor mark. The 44th is
    // refused.
    s.start().type(std::string(43, 'A'));
    EXPECT_TRUE(s.takeSounds().empty());
    s.type("B");
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.expectRow(10, 36, std::string(43, 'A') + "_");
}

TEST(CallField, ALongCallLeavesNoCursorMarkBehind) {
    for (int length : {15, 20, 43}) {
        Scenario s;
        s.start().type(std::string(length, 'A')).backspace();
        // The whole row of 80 is compared, so a mark left anywhere shows up. The prompt ends at
        // column 35; then come length - 1 letters and the mark, which leaves 80 - 35 - length
        // blanks. After the retyped letter and Enter, the letter stands in the place of the mark
        // and the width is the same.
        EXPECT_EQ(s.row(10), std::string(23, ' ') + "ENTER CALL? " + std::string(length - 1, 'A') +
                                 "_" + std::string(80 - 35 - length, ' '))
            << length;
        s.type("A").enter();
        EXPECT_EQ(s.row(10), std::string(23, ' ') + "ENTER CALL? " + std::string(length, 'A') +
                                 std::string(80 - 35 - length, ' '))
            << length;
        s.expectRow(11, 24, "ENTER CALL? _");
    }
}

}  // namespace
