// F1, the names look-up by call ending, and F2, the previous count, from the main screen.
#include <gtest/gtest.h>

#include "harness/scenario.h"
#include "services/console_services.h"

namespace {

// Checks the two function keys that leave the call prompt for a question of their own and then
// come back to it. F1 takes the end of a call, goes through the station file and shows the matches
// ten to a screen, on rows 9 to 18, before any key returns to the prompt. F2 takes a number and
// adds it to the own count on row 23. Both must leave an open batch as it was, with the prompt on
// the row it had before.
constexpr int kLightCyan = 11, kYellow = 14, kBlue = 1;

// Stations whose calls end in ABC, numbered 1 to matches, with others between them; the last
// record is one of the others unless matchLast.
std::vector<std::string> StationsEndingInAbc(int matches, bool matchLast = false) {
    std::vector<std::string> lines;
    for (int m = 1; m <= matches; ++m) {
        std::string n = std::to_string(m);
        lines.push_back("QQ" + n + "XYZ,OTHER" + n + ",ELSEWHERE");
        lines.push_back("QQ" + n + "ABC,NAME" + n + ",TOWN" + n);
    }
    // This extra record decides how a full screen ends: with ten matches it is what still follows
    // the tenth, although it does not match.
    if (!matchLast) lines.push_back("QQ9ZZZ,ZED,ZTOWN");
    return lines;
}

std::string MatchLine(int m) {
    std::string n = std::to_string(m);
    return "QQ" + n + "ABC IS NAME" + n + " IN TOWN" + n;
}

bool RowBlank(Scenario& s, int row) { return s.row(row) == std::string(80, ' '); }

// ---- F1 ------------------------------------------------------------------------------------

TEST(NamesLookUp, AnEmptyAnswerReturnsToTheSamePromptRow) {
    Scenario s;
    s.stationFile(StationsEndingInAbc(2));
    s.start().type("QQ1").enter();  // the prompt moves down to row 11
    s.f1();
    s.expectRow(12, 20, "What call sign are you looking for? ");
    s.expectColour(12, 20, kLightCyan, kBlue);
    s.enter();
    s.expectRow(1, 3, "MENU - (Alt Keys - ");
    s.expectRow(11, 24, "ENTER CALL? _");
    // The accepted call is not drawn again after the look-up, yet the prompt keeps to row 11,
    // since the batch still holds that call.
    EXPECT_TRUE(RowBlank(s, 10));
    s.type("X");
    s.expectRow(11, 24, "ENTER CALL? X_");
}

// The 23 matches split into 10, 10 and 3. The prompt for more is on row 23 and the return prompt
// on row 22, and the blank-row checks make sure that the two never show together.
TEST(NamesLookUp, TwentyThreeMatchesTakeThreeScreens) {
    Scenario s;
    s.stationFile(StationsEndingInAbc(23));
    s.start().f1().type("abc").enter();
    for (int screen = 0; screen < 2; ++screen) {
        for (int line = 1; line <= 10; ++line)
            s.expectRow(8 + line, 25, MatchLine(screen * 10 + line));
        s.expectRow(23, 27, "HIT ANY KEY FOR MORE......");
        s.expectColour(23, 27, kYellow, kBlue);
        EXPECT_TRUE(RowBlank(s, 22));
        s.type("x");
    }
    for (int line = 1; line <= 3; ++line) s.expectRow(8 + line, 25, MatchLine(20 + line));
    EXPECT_TRUE(RowBlank(s, 12));
    EXPECT_TRUE(RowBlank(s, 23));
    s.expectRow(22, 16, "HIT ANY KEY TO RETURN TO THE SCRATCH PAD PAGE");
    s.expectColour(22, 16, kYellow, kBlue);
    // The call and the QTH in the prompt colour, the name highlighted.
    s.expectColour(9, 25, kLightCyan);
    s.expectColour(9, 36, kYellow);
    s.expectColour(9, 42, kLightCyan);
    s.key(ExtendedKey(kF2));  // any key returns, an extended one too
    s.expectRow(10, 24, "ENTER CALL? _");
}

TEST(NamesLookUp, TheTenthMatchPausesOnlyWhenRecordsFollowIt) {
    {
        Scenario s;
        s.stationFile(StationsEndingInAbc(10));
        // The pause depends on records left in the file, not on matches left. Here one record
        // follows the tenth match, so the prompt comes up and the next screen has nothing but the
        // return prompt.
        s.start().f1().type("ABC").enter();
        s.expectRow(23, 27, "HIT ANY KEY FOR MORE......");
        s.type("x");
        for (int row = 1; row <= 21; ++row) EXPECT_TRUE(RowBlank(s, row)) << row;
        s.expectRow(22, 16, "HIT ANY KEY TO RETURN TO THE SCRATCH PAD PAGE");
    }
    {
        Scenario s;
        s.stationFile(StationsEndingInAbc(10, true));
        s.start().f1().type("ABC").enter();
        s.expectRow(18, 25, MatchLine(10));
        EXPECT_TRUE(RowBlank(s, 23));
        s.expectRow(22, 16, "HIT ANY KEY TO RETURN TO THE SCRATCH PAD PAGE");
    }
}

TEST(NamesLookUp, NoMatchSaysSoWithTheTextUpperCased) {
    Scenario s;
    s.stationFile(StationsEndingInAbc(3));
    // ABC alone would find three stations. The 9 in front makes the ending fit none of them.
    s.start().f1().type("9abc").enter();
    s.expectRow(12, 14, "I am sorry, 9ABC is not part of the data file yet!");
    s.expectColour(12, 14, kLightCyan, kBlue);
    s.expectRow(22, 16, "HIT ANY KEY TO RETURN TO THE SCRATCH PAD PAGE");
    s.enter();
    s.expectRow(10, 24, "ENTER CALL? _");
}

// ---- F2 ------------------------------------------------------------------------------------

TEST(PreviousCount, TheCountRowShowsPreviousOwnAndTotal) {
    Scenario s;
    s.stationFile({"QQ1ABC,ANNA,NORTHTOWN"});
    // Both calls are still waiting for their details, but they already count, so the total is 12 +
    // 2 = 14.
    s.start().type("ABC").enter().type("QQ2NEW").enter();  // YOUR COUNT is 2
    s.f2();
    s.expectRow(21, 25, "WHAT IS THE PREVIOUS COUNT? ");
    s.expectColour(21, 25, kYellow, kBlue);
    s.type("12").enter();
    s.expectRow(23, 1,
                "   PREVIOUS COUNT:  12            YOUR COUNT:  2            TOTAL COUNT:  14 ");
    EXPECT_TRUE(RowBlank(s, 21));
    // The batch is still open, the prompt on its row.
    s.expectRow(12, 24, "ENTER CALL? _");
    s.expectRow(11, 36, "QQ2NEW");

    // Back to 0: only the own count is left.
    s.f2().type("0").enter();
    // 34 blanks, 15 characters of count and 31 blanks make up the full row, so nothing of the
    // previous count or the total can remain.
    s.expectRow(23, 1, std::string(34, ' ') + "YOUR COUNT:  2 " + std::string(31, ' '));
    // An empty answer keeps the count as it is.
    s.f2().type("7").enter().f2().enter();
    s.expectRow(23, 4, "PREVIOUS COUNT:  7 ");
    s.expectRow(23, 61, "TOTAL COUNT:  9 ");
    EXPECT_TRUE(RowBlank(s, 21));
    s.expectRow(12, 24, "ENTER CALL? _");
}

TEST(PreviousCount, AnythingButACountOfUpToFourDigitsIsAskedAgain) {
    // The first reply has a letter O, not a zero. The others fail on a sign, a point, a trailing
    // blank and a fifth digit.
    for (const char* wrong : {"1O", "-5", "1.5", "12 ", "+3", "10000"}) {
        Scenario s;
        s.start().f2();
        s.takeSounds();
        s.type(wrong).enter();
        EXPECT_EQ(s.takeSounds(), kWarningBeep) << wrong;
        // The question ends at column 52, so these blanks show that the wrong answer was wiped
        // from column 53 on before the new one is typed.
        s.expectRow(21, 25, "WHAT IS THE PREVIOUS COUNT? " + std::string(26, ' '));
        s.type("9999").enter();
        s.expectRow(23, 4, "PREVIOUS COUNT:  9999 ");
        s.expectRow(23, 61, "TOTAL COUNT:  9999 ");
    }
}

TEST(PreviousCount, ALongAnswerStopsAtTheEndOfItsRowAndIsWiped) {
    Scenario s;
    s.start().f2();
    // The 27 accepted characters fill columns 53 to 79. Leading zeros do not count towards the
    // four digits, so the answer is taken as 5.
    s.type(std::string(26, '0') + "5" + std::string(90, '9'));  // the 9s only beep
    s.expectRow(21, 53, std::string(26, '0') + "5");
    EXPECT_TRUE(RowBlank(s, 22));
    s.enter();
    // Rows 22 and 24 are checked along with the question's own row, so that no part of the long
    // answer has run over onto another line.
    for (int row : {21, 22, 24}) EXPECT_TRUE(RowBlank(s, row)) << row << "\n" << s.screenText();
    s.expectRow(23, 1,
                "   PREVIOUS COUNT:  5             YOUR COUNT:  0            TOTAL COUNT:  5  ");
    s.expectRow(10, 24, "ENTER CALL? _");
}

}  // namespace
