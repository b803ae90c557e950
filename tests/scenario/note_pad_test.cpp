// The note pad: typing, its limits, editing and clearing, and where it hands back to.
#include <gtest/gtest.h>

#include "net/console_state.h"
#include "harness/scenario.h"
#include "notepad/note_pad.h"

namespace {

// Drives the note pad with keystrokes and checks the screen by row, column and colour, the sounds
// made, and the globals NotePad and lineCount. Note n stands on row n + 3 and in NotePad[n], with
// its text from column 8. Until the pad is full at 15 lines, the open line is number lineCount + 1
// and is counted only once Enter stores it. Taking the sounds also empties them, so a check sees
// only those made since the last take.
constexpr int kLightCyan = 11, kYellow = 14, kBlue = 1;

const std::vector<SoundMade> kFullBeep = {{2000, 1}, {15000, 1}};

std::string Blank() { return std::string(80, ' '); }

// The pad opened from the main screen with these lines stored.
void OpenWithLines(Scenario& s, const std::vector<std::string>& lines) {
    s.start().alt('P');
    for (const std::string& line : lines) s.type(line).enter();
}

TEST(NotePad, OpenedForTheFirstTime) {
    Scenario s;
    s.start().alt('P');
    s.expectRow(1, 35, "NOTE PAD");
    s.expectColour(1, 35, kLightCyan, kBlue);
    s.expectRow(4, 1, "    1  _ ");
    s.expectColour(4, 5, kYellow);
    s.expectColour(4, 8, kYellow + kBlink);
    s.expectRow(23, 1, std::string(34, ' ') + "[ENTER] - Return" + std::string(30, ' '));
    s.expectColour(23, 35, kYellow);
    s.expectColour(23, 43, kLightCyan);
    s.enter();
    s.expectRow(10, 24, "ENTER CALL? _");  // the main screen, drawn afresh
    s.expectRow(1, 3, "MENU - (Alt Keys - ");
}

TEST(NotePad, StoredLinesBringTheEditKeysAndTheNextLine) {
    Scenario s;
    OpenWithLines(s, {"Call Bob at 8"});
    s.expectRow(4, 1, "    1  Call Bob at 8 ");  // not upper-cased
    s.expectRow(5, 1, "    2  _");
    s.expectRow(23, 5, "ALT-E - Edit/Delete line");
    s.expectColour(23, 5, kYellow);
    s.expectColour(23, 11, kLightCyan);
    s.expectRow(23, 35, "[ENTER] - Return");
    s.expectRow(23, 59, "ALT-C - Clear Buffer");
    s.expectColour(23, 59, kYellow);
    s.expectColour(23, 65, kLightCyan);
    s.type("x");  // the first key on the line wipes the key help
    EXPECT_EQ(s.row(23), Blank());
    s.expectRow(5, 1, "    2  x_");
    s.backspace();  // back to empty: the pad is drawn again, help and all
    s.expectRow(23, 35, "[ENTER] - Return");
    s.backspace();
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
}

TEST(NotePad, OnAnEmptyPadAltEAndAltCAreText) {
    Scenario s;
    s.start().alt('P').alt('E').alt('C');
    // Each extended key is stored as two bytes, a zero and its code, so two keys give four. The
    // length has to be passed, or the string would end at the first zero.
    EXPECT_EQ(NotePad[1], std::string("\0\x12\0\x2e", 4));
    s.enter();
    EXPECT_EQ(lineCount, 1);
}

TEST(NotePad, ALineTakesAtMost65Characters) {
    Scenario s;
    s.start().alt('P').type(std::string(65, 'a'));
    EXPECT_TRUE(s.takeSounds().empty());
    s.type("b");
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.expectRow(21, 30, "LINE IS AT MAXIMUM");
    s.expectColour(21, 30, kYellow);
    EXPECT_EQ(NotePad[1], std::string(65, 'a'));
    s.expectRow(4, 8, std::string(65, 'a') + "_");
    s.backspace();
    EXPECT_EQ(s.row(21), Blank());
    s.alt('E');  // an extended key at 64 characters: cut back to 65
    // The key would bring two bytes, 64 + 2 = 66. The cut at 65 keeps its zero and drops its code,
    // with the same beep as for a letter too many.
    EXPECT_EQ(NotePad[1], std::string(64, 'a') + '\0');
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
}

TEST(NotePad, TheFullPad) {
    Scenario s;
    std::vector<std::string> lines;
    for (int i = 1; i <= 15; ++i) lines.push_back("line " + std::to_string(i));
    OpenWithLines(s, lines);
    s.expectRow(21, 18, "YOU HAVE REACHED THE MAXIMUM OF THE NOTE PAD BUFFER!");
    s.expectColour(21, 18, kLightCyan + kBlink);
    s.expectRow(18, 1, "   15  line 15 ");
    EXPECT_EQ(s.row(19), Blank());  // no sixteenth line
    s.takeSounds();
    // On a full pad Alt-C does not clear: it is refused just as the letter is, each with its own
    // pair of sounds, and the 15 lines stay.
    s.alt('C').type("a");
    std::vector<SoundMade> twice = kFullBeep;
    twice.insert(twice.end(), kFullBeep.begin(), kFullBeep.end());
    EXPECT_EQ(s.takeSounds(), twice);
    EXPECT_EQ(lineCount, 15);

    s.enter();  // closes the full pad
    s.expectRow(10, 24, "ENTER CALL? _");
    s.alt('P');  // everything is still there
    s.expectRow(21, 18, "YOU HAVE REACHED");
    s.expectRow(4, 1, "    1  line 1 ");
    s.alt('E').type("3").enter().type("d");
    EXPECT_EQ(lineCount, 14);
    s.expectRow(6, 1, "    3  line 4 ");
    s.expectRow(18, 1, "   15  _");
    EXPECT_EQ(s.row(21), Blank());
}

TEST(NotePad, AFullPadsRetypedSixteenthLineComesBackOnlyOnce) {
    Scenario s;
    std::vector<std::string> lines;
    for (int i = 1; i <= 15; ++i) lines.push_back("n" + std::to_string(i));
    OpenWithLines(s, lines);
    s.alt('E').type("16").enter().type("r").type("x").enter();  // retypes the unseen line
    s.alt('E').type("3").enter().type("d");
    s.expectRow(18, 1, "   15  x_");  // it became the line being typed
    s.enter();
    s.alt('E').type("2").enter().type("d");
    s.expectRow(18, 1, "   15  _ ");
    EXPECT_EQ(NotePad[15], "");
}

TEST(NotePad, AltCClearsEveryLine) {
    Scenario s;
    OpenWithLines(s, {"first note here", "second"});
    s.alt('C');
    EXPECT_EQ(lineCount, 0);
    s.expectRow(4, 1, "    1  _              ");
    EXPECT_EQ(s.row(5), Blank());
    s.type("a").enter().type("b").enter();
    s.expectRow(4, 1, "    1  a ");
    s.expectRow(5, 1, "    2  b ");
    EXPECT_EQ(NotePad[1], "a");
}

TEST(NotePad, DeletingALineMovesTheLinesBelowItUp) {
    Scenario s;
    OpenWithLines(s, {"one", "two", "three", "four"});
    s.alt('E');
    s.expectRow(23, 30, "WHICH LINE? ");
    s.expectColour(23, 30, kLightCyan);
    s.type("2").enter();
    s.expectRow(23, 27, "D)ELETE OR R)ETYPE (D/R)?");
    s.expectColour(23, 27, kYellow);
    s.expectColour(23, 29, kLightCyan);
    s.expectColour(23, 38, kYellow);
    s.expectColour(23, 40, kLightCyan);
    s.expectColour(23, 46, kYellow);
    s.type("x");  // asked again, without a beep
    EXPECT_TRUE(s.takeSounds().empty());
    s.type("d");
    s.expectRow(5, 1, "    2  three ");
    s.expectRow(6, 1, "    3  four ");
    s.expectRow(7, 1, "    4  _");
    EXPECT_EQ(s.row(8), Blank());
    EXPECT_EQ(lineCount, 3);
    // The last stored line has moved to slot 3, so slot 4 must be emptied or "four" would turn up
    // again as the open line.
    EXPECT_EQ(NotePad[4], "");
    EXPECT_EQ(NotePad[5], "");
}

TEST(NotePad, DeletingTheLineBeingTypedBringsBackTheLastStoredOne) {
    Scenario s;
    OpenWithLines(s, {"one", "two"});
    s.alt('E').type("3").enter().type("d");
    EXPECT_EQ(lineCount, 1);
    s.expectRow(5, 1, "    2  two_");
    s.enter();
    EXPECT_EQ(lineCount, 2);
}

TEST(NotePad, WhichLineTakesOnlyALineThatExists) {
    Scenario s;
    OpenWithLines(s, {"a", "b", "c", "d"});
    s.alt('E');
    s.takeSounds();
    // Four stored lines and the open fifth make 1 to 5 the valid answers. Each wrong one beeps and
    // is wiped while the question stays, so the next starts on an empty field.
    for (const char* answer : {"0", "6", "", "x"}) {
        s.type(answer).enter();
        EXPECT_EQ(s.takeSounds(), kErrorBeep) << answer;
        s.expectRow(23, 1, std::string(29, ' ') + "WHICH LINE?       ");
    }
    s.type("5").enter();
    s.expectRow(23, 27, "D)ELETE OR R)ETYPE (D/R)?");
}

TEST(NotePad, RetypingALine) {
    Scenario s;
    OpenWithLines(s, {"one", "two", "three", "four"});
    s.alt('E').type("3").enter().type("r");
    EXPECT_EQ(s.row(23), Blank());
    s.expectRow(6, 1, "    3  _     ");
    s.backspace();
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.type("tres").backspace();
    s.expectRow(6, 1, "    3  tre_ ");
    s.enter();  // back to the line being typed
    EXPECT_EQ(NotePad[3], "tre");
    s.expectRow(8, 1, "    5  _");
    s.expectRow(23, 5, "ALT-E - Edit/Delete line");

    // Retyped and ended at once: the line stays, empty.
    s.alt('E').type("2").enter().type("r").enter();
    // Enter on an empty line being retyped stores it empty and keeps the pad open, whereas on the
    // empty open line it closes the pad.
    EXPECT_EQ(NotePad[2], "");
    EXPECT_EQ(lineCount, 4);
    s.expectRow(5, 1, "    2  " + std::string(20, ' '));
    s.expectRow(8, 1, "    5  _");
}

TEST(NotePad, TheNotesOutliveTheirScreenButNotTheProgram) {
    {
        Scenario s;
        OpenWithLines(s, {"keep me"});
        s.enter();
        s.type("QQ1ABC").enter();  // an open batch survives the pad
        s.alt('P');
        s.expectRow(4, 8, "keep me");
        s.enter();
        s.expectRow(11, 24, "ENTER CALL? _");
        EXPECT_EQ(CheckInList[1].scratchCall, "QQ1ABC");
    }
    // The first Scenario is gone by now, but NotePad and lineCount are globals of the same
    // process, so a new program start has to leave them empty.
    Scenario fresh;
    fresh.start();
    EXPECT_EQ(lineCount, 0);
    EXPECT_EQ(NotePad[1], "");
}

}  // namespace
