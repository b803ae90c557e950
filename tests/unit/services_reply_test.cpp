// Typing a reply line: echo, editing keys, the length limit and the item rule.
#include <gtest/gtest.h>

#include "harness/scenario.h"
#include "services/console_services.h"

namespace {

// Runs ReadLine inside a program started by the scenario and types at it key by key, looking at
// the screen between keys and at the reply after Enter. Ask serves the simple cases from row 8,
// column 22; tests that need other rows filled start a program of their own. The reply and the
// done flag are set only once ReadLine returns. The closing ReadKey keeps the program waiting, so
// the screen can still be examined.
struct ReplyTest : ::testing::Test {
    void Ask(const std::string& prompt, bool questionMark = true) {
        s.startProgram([this, prompt, questionMark] {
            Locate(8, 22);
            SetColour(3, 1);
            reply = ReadLine(prompt, questionMark);
            done = true;
            ReadKey();
        });
    }
    Scenario s;
    std::string reply;
    bool done = false;
};

// The 16 letters of the prompt and "? " fill columns 22 to 39, so the echo starts at 40, in the
// colours set before the question.
TEST_F(ReplyTest, PromptQuestionMarkEchoAndLineBreak) {
    Ask("WHAT IS THE NAME");
    s.expectRow(8, 22, "WHAT IS THE NAME? ");
    EXPECT_EQ(s.cursorColumn(), 40);
    s.type("anna");
    s.expectRow(8, 40, "anna");
    s.expectColour(8, 40, 3, 1);
    EXPECT_FALSE(done);
    s.enter();
    EXPECT_TRUE(done);
    EXPECT_EQ(reply, "anna");
    EXPECT_EQ(s.cursorRow(), 9);
    EXPECT_EQ(s.cursorColumn(), 1);
}

TEST_F(ReplyTest, WithoutQuestionMark) {
    Ask("WHICH", false);
    s.type("X");
    s.expectRow(8, 22, "WHICHX");
}

TEST_F(ReplyTest, BackspaceAndLeftEraseTheLastCharacter) {
    Ask("Q");
    // Backspace takes the C and the left key the B, so Z lands beside A. The blank after it shows
    // that the erased cell was cleared.
    s.type("ABC").backspace().key(ExtendedKey(75)).type("Z");
    s.expectRow(8, 22, "Q? AZ ");
    s.enter();
    EXPECT_EQ(reply, "AZ");
}

TEST_F(ReplyTest, EscapeRemovesTheWholeReply) {
    Ask("Q");
    s.type("ABC").escape();
    s.expectRow(8, 22, "Q?    ");
    EXPECT_EQ(s.cursorColumn(), 25);
    s.enter();
    EXPECT_EQ(reply, "");
}

TEST_F(ReplyTest, ControlAndExtendedKeysAreNotTyped) {
    Ask("Q");
    // None of the three keys between A and B may leave a byte in the reply, which has to be
    // exactly two characters long.
    s.type("A").key("\x01").key(ExtendedKey(59)).key("\t").type("B");
    s.enter();
    EXPECT_EQ(reply, "AB");
}

TEST_F(ReplyTest, TheReplyIsCutToItsItem) {
    Ask("Q");
    // The leading blanks go and the comma ends the item, by the same rule that ReplyItem follows.
    s.type("  smith, john").enter();
    EXPECT_EQ(reply, "smith");
}

// 300 characters at a question asked from column 22: the echo fills columns 22 to 79 and
// stops there, and the rows below keep what they showed.
TEST_F(ReplyTest, AReplyStopsAtTheEndOfItsRowWithTheWarningBeep) {
    s.startProgram([this] {
        Locate(9, 1);
        PrintText("ROW NINE");
        Locate(8, 22);
        reply = ReadLine("", false);
        ReadKey();
    });
    // Sounds made so far are thrown away, so that what is taken later comes from the typing alone.
    s.takeSounds();
    // 58 characters fill columns 22 to 79 without a beep; the cursor then rests in column 80,
    // which stays blank.
    s.type(std::string(58, 'X'));
    EXPECT_TRUE(s.takeSounds().empty());
    EXPECT_EQ(s.cursorColumn(), 80);
    s.type("YZ");
    std::vector<SoundMade> twoBeeps = kWarningBeep;
    twoBeeps.insert(twoBeeps.end(), kWarningBeep.begin(), kWarningBeep.end());
    EXPECT_EQ(s.takeSounds(), twoBeeps);
    s.type(std::string(240, 'Y'));
    s.expectRow(8, 22, std::string(58, 'X') + " ");
    s.expectRow(9, 1, "ROW NINE ");
    // The backspace removes the last X in column 79. The refused characters were never stored, or
    // one of them would have gone instead.
    s.backspace().type("Q");
    s.expectRow(8, 78, "XQ ");
    s.enter();
    EXPECT_EQ(reply, std::string(57, 'X') + "Q");
}

TEST_F(ReplyTest, AReplyFromTheBottomRowNeverScrollsTheScreen) {
    s.startProgram([this] {
        Locate(1, 1);
        PrintText("TOP");
        Locate(25, 70);
        reply = ReadLine("Q");
        ReadKey();
    });
    // The prompt ends at column 72, so seven characters fit in columns 73 to 79 and the other
    // thirteen are refused.
    s.type(std::string(20, 'X'));
    s.expectRow(1, 1, "TOP");
    s.expectRow(25, 70, "Q? " + std::string(7, 'X') + " ");
    s.escape();
    s.expectRow(25, 70, "Q?        ");
    s.enter();
    EXPECT_EQ(reply, "");
}

TEST_F(ReplyTest, CharactersAboveAsciiAreTyped) {
    Ask("Q");
    // A byte above 127 must not be taken for a control key, even where char is signed.
    s.key("\x82").enter();  // é
    EXPECT_EQ(reply, "\x82");
}

}  // namespace
