// The start of the console: the title screen and its wait, the four questions, NET.CFG, the
// colour schemes, the printer check and the clock program.
#include <gtest/gtest.h>

#include "net/colour_scheme.h"
#include "console/configuration.h"
#include "net/settings.h"
#include "harness/scenario.h"
#include "services/console_services.h"

using namespace std::string_literals;

namespace {

constexpr int kBlack = 0, kBlue = 1, kCyan = 3, kRed = 4, kGrey = 7, kLightCyan = 11, kYellow = 14,
              kWhite = 15;

// NET.CFG as the console writes it.
std::string Configuration(int configured, int colour, int clock, int logSheet, int sort) {
    std::string bytes;
    // Each number stands between two blanks and ends in CR LF, so Configuration(1, 2, 0, 0, 1)
    // gives five lines of five bytes, the first being " 1 \r\n". The tests compare whole files
    // with this, so even a changed blank makes them fail.
    for (int value : {configured, colour, clock, logSheet, sort})
        bytes += " " + std::to_string(value) + " \r\n";
    return bytes;
}

// Looks at the text alone, so it holds under each colour scheme; tests that care about colours
// check them separately.
bool OnMainScreen(const Scenario& s) { return s.text(1, 3, 19) == "MENU - (Alt Keys - "; }

// Rows and columns are counted from 1, but find_first_not_of counts from 0: 11 means that row 12
// starts in column 12, and 28 that row 16 starts in column 29. The corner cell shows that the
// background reaches beyond the text.
void ExpectTitleScreen(const Scenario& s, int foreground, int background) {
    s.expectRow(8, 29, "Tallyrig Program");
    EXPECT_NE(s.row(12).find("Varrowdale Net"), std::string::npos) << s.screenText();
    EXPECT_EQ(s.row(12).find_first_not_of(' '), 11u);
    EXPECT_EQ(s.row(16).find_first_not_of(' '), 28u);
    s.expectRow(24, 3, "VERS. 5.8");
    // Columns 70 to 80 must hold something, but what it says is left open.
    EXPECT_NE(s.text(24, 70, 11), std::string(11, ' '));
    EXPECT_EQ(s.row(25), std::string(80, ' '));  // no warning: NET-LOG.DAT can be written
    s.expectColour(8, 29, foreground, background);
    s.expectColour(1, 1, foreground, background);
}

// Answers every question; the answer words stand after their questions.
void AnswerColourDisplayQuestions(Scenario& s, const std::string& answers) {
    // A question takes one key and no Enter. On a colour display the order is colour, clock, log
    // sheet, sort, then the confirmation, so "BNNNY" goes all the way through while "EYYY" stops
    // at "IS THE ABOVE CORRECT?".
    for (char answer : answers) s.key(std::string(1, answer));
}

TEST(StartUp, FirstStartInAnEmptyDirectory) {
    Scenario s;
    s.startAtTitle();
    // Both files are made empty without a word.
    EXPECT_EQ(s.fileBytes("NET.CFG"), "");
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), "");
    ExpectTitleScreen(s, kYellow, kRed);
    EXPECT_EQ(s.device.border, kRed);
    EXPECT_EQ(s.row(21), std::string(80, ' '));  // no Escape hint without a configuration

    // Nothing ends the wait early, Escape included.
    s.escape().type("Y").enter().wait(4.9);
    // After 4.9 seconds the title must still stand; the next 0.1 completes the five seconds.
    // Checking both sides of the limit catches a wait that is too short as well as one that is too
    // long.
    s.expectRow(8, 29, "Tallyrig Program");
    s.wait(0.1);
    s.expectRow(8, 3, "Do you wish C)olor, E)hanced color or B)lack and white (C/E/B)? ");
    s.expectColour(8, 3, kYellow, kBlue);
    // The next question must not appear before this one is answered.
    EXPECT_EQ(s.row(10), std::string(80, ' '));

    // The wrong keys are near misses: "Y" at the colour question, "C" where only Y or N fits, a
    // digit, and Enter. The lower-case "y" shows that case does not matter. The last question runs
    // over two rows, so it has no word here and its answer is checked after the loop.
    const struct {
        char wrongKey, answer;
        int row, column;
        const char* question;
        const char* word;
    } questions[] = {
        {'Y', 'C', 8, 3, "Do you wish C)olor, E)hanced color or B)lack and white (C/E/B)? ",
         "COLOR"},
        {'C', 'N', 10, 17, "Do you wish to use clock on screen (Y/N)? ", "No"},
        {'1', 'y', 12, 17, "Do you wish to print a log sheet (Y/N)? ", "Yes"},
        {'\r', 'N', 14, 15, "Do you wish the NET-LOG.DAT file sorted and", nullptr},
    };
    for (const auto& q : questions) {
        s.expectRow(q.row, q.column, q.question);
        s.key(std::string(1, q.wrongKey));
        EXPECT_EQ(s.takeSounds(), kWarningBeep) << q.question;
        // Keys that send an extended code are refused like wrong letters, with one beep and the
        // question left open.
        s.key(ExtendedKey(59));
        EXPECT_EQ(s.takeSounds(), kWarningBeep) << q.question;
        s.key(std::string(1, q.answer));
        // The word follows its question directly: the clock question starts in column 17 and is 42
        // characters long, so "No" stands in column 59. The added blank makes sure that nothing is
        // left behind the word.
        if (q.word) s.expectRow(q.row, q.column + Len(q.question), std::string(q.word) + " ");
    }
    s.expectRow(15, 27, "written to disk before quiting (Y/N)? No ");
    s.expectRow(18, 26, "IS THE ABOVE CORRECT? (Y/N)");
    s.expectColour(18, 26, kLightCyan, kBlue);
    EXPECT_EQ(s.fileBytes("NET.CFG"), "");  // nothing is saved before "Y"

    // A wrong key at the confirmation gives the error beep, not the warning beep of the questions
    // before it.
    s.type("X");
    EXPECT_EQ(s.takeSounds(), kErrorBeep);
    s.expectRow(18, 26, "IS THE ABOVE CORRECT? (Y/N)");
    s.type("y");
    // The log sheet is on: the printer check, then the first heading.
    EXPECT_EQ(s.fileBytes("NET.CFG"), Configuration(1, 1, 0, 1, 0));
    s.expectRow(12, 10, "Be sure the printer is set at TOP OF FORM and turned on!!!");
    s.expectColour(12, 10, kYellow, kBlue);
    s.expectRow(22, 27, "(HIT ANY KEY TO CONTINUE)");
    s.expectColour(22, 27, kLightCyan, kBlue);
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    // Nothing may reach the printer until a key confirms that it is ready.
    EXPECT_EQ(s.device.printer.bytes, "");
    s.type(" ");
    EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
    // The five lines are the title, a blank line, the column names, the dashes and another blank
    // line.
    EXPECT_EQ(s.device.printer.linesSent, 5);
    EXPECT_FALSE(startingUp);
    EXPECT_TRUE(s.device.shellCommands.empty());
}

TEST(StartUp, AConfirmedConfigurationSkipsTheQuestions) {
    Scenario s;
    s.writeFile("NET.CFG", Configuration(1, 1, 0, 0, 0));
    s.startAtTitle();
    s.expectRow(21, 16, "To change the configuration, hit the \"ESC\" key....");
    s.expectColour(21, 16, kLightCyan, kRed);
    // Keys hit during the title neither shorten the wait nor beep, as the empty sound list at the
    // end of the test shows.
    s.type("AB").enter().f1().wait(4.9);
    s.expectRow(8, 29, "Tallyrig Program");
    s.wait(0.1);
    EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
    s.expectColour(2, 44, kCyan, kBlue);  // scheme 1: cyan on blue
    EXPECT_EQ(s.fileBytes("NET.CFG"), Configuration(1, 1, 0, 0, 0));
    EXPECT_TRUE(s.takeSounds().empty());
}

TEST(StartUp, EscapeOnTheTitleOpensTheQuestionsAtOnce) {
    Scenario s;
    // All three switches are on in this file, so finding them off after Escape proves that they
    // were reset and not just never set.
    s.writeFile("NET.CFG", Configuration(1, 2, 1, 1, 1));
    s.startAtTitle();
    s.expectColour(21, 16, kWhite, kRed);  // the hint is bright white for scheme 2
    s.wait(2).escape();
    // The simulated clock stands at exactly the two seconds waited, so Escape cut off the other
    // three.
    EXPECT_DOUBLE_EQ(s.device.clock.elapsed, 2);
    s.expectRow(8, 3, "Do you wish C)olor");
    // The questions start from switches that are off: nothing carries over from the file.
    EXPECT_EQ(useClock + printLogSheet + sortOnQuit, 0);
    AnswerColourDisplayQuestions(s, "BNNNY");
    // "B" is saved as colour choice 3; "C" and "E" are 1 and 2.
    EXPECT_EQ(s.fileBytes("NET.CFG"), Configuration(1, 3, 0, 0, 0));
    EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
}

TEST(StartUp, NoToTheLastQuestionAsksEverythingAgain) {
    Scenario s;
    s.writeFile("NET.CFG", Configuration(1, 1, 0, 0, 0));
    s.startAtTitle().escape();
    AnswerColourDisplayQuestions(s, "EYYY");
    // A sum of 3 means that all three switches are on, which makes the reset after "N" visible.
    EXPECT_EQ(useClock + printLogSheet + sortOnQuit, 3);
    s.type("N");
    // Back to the first question on a cleared screen; the answers are reset, nothing saved.
    const std::string colourQuestion =
        "Do you wish C)olor, E)hanced color or B)lack and white (C/E/B)? ";
    s.expectRow(8, 3, colourQuestion);
    // The eight columns after the question held the answer word of the first round; they must be
    // blank again.
    EXPECT_EQ(s.text(8, 3 + Len(colourQuestion), 8), std::string(8, ' '));
    EXPECT_EQ(s.row(10), std::string(80, ' '));
    EXPECT_EQ(useClock + printLogSheet + sortOnQuit, 0);
    EXPECT_EQ(s.fileBytes("NET.CFG"), Configuration(1, 1, 0, 0, 0));
    AnswerColourDisplayQuestions(s, "ENNYY");
    EXPECT_EQ(s.fileBytes("NET.CFG"), Configuration(1, 2, 0, 0, 1));
    // Enhanced colour: normal text bright white on blue.
    s.expectColour(2, 44, kWhite, kBlue);
}

TEST(StartUp, AMonochromeDisplayIsBlackAndWhiteWhateverNetCfgSays) {
    // Both colour choices are tried, since the display has to overrule either of them.
    for (int saved : {1, 2}) {
        Scenario s;
        // Bits 4 and 5 both set are how the PC's equipment byte reports a monochrome display.
        s.device.equipmentByte = 0x30 | 0x01;
        s.writeFile("NET.CFG", Configuration(1, saved, 1, 0, 0));
        s.startAtTitle();
        ExpectTitleScreen(s, kWhite, kBlack);
        s.expectColour(21, 16, kWhite, kBlack);
        s.escape();
        // Neither the colour nor the clock question: the log sheet question comes first.
        EXPECT_EQ(s.row(8), std::string(80, ' '));
        EXPECT_EQ(s.row(10), std::string(80, ' '));
        s.expectRow(12, 17, "Do you wish to print a log sheet (Y/N)? ");
        s.expectColour(12, 17, kWhite, kBlack);
        // "C" would answer the colour question, so the beep confirms that this question is not
        // waiting unseen.
        s.type("C");
        EXPECT_EQ(s.takeSounds(), kWarningBeep);
        // Three keys are enough here: log sheet, sort and confirmation. Colour choice 3 and the
        // clock switch 0 are saved although neither was asked for.
        s.type("NNY");
        EXPECT_EQ(s.fileBytes("NET.CFG"), Configuration(1, 3, 0, 0, 0)) << saved;
        EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
        s.expectColour(2, 44, kGrey, kBlack);
        EXPECT_TRUE(s.device.shellCommands.empty());  // the clock answer was reset to no
    }
}

TEST(StartUp, AStartJustBeforeMidnightStillWaitsFiveSeconds) {
    Scenario s;
    // Midnight falls inside the wait, where a time of day counted in seconds drops back to 0. The
    // title must still stand after four seconds and be gone after five.
    s.device.clock.Set({2026, 12, 31, 23, 59, 58, 500});
    s.writeFile("NET.CFG", Configuration(1, 1, 0, 0, 0));
    s.startAtTitle().wait(4);
    s.expectRow(8, 29, "Tallyrig Program");
    s.wait(1);
    EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
}

TEST(StartUp, ASavedLogSheetGoesStraightToThePrinterCheck) {
    Scenario s;
    s.writeFile("NET.CFG", Configuration(1, 1, 0, 1, 0));
    s.startAtTitle().passTitle();
    s.expectRow(12, 10, "Be sure the printer is set at TOP OF FORM and turned on!!!");
    s.expectColour(12, 10, kYellow, kRed);  // the title's background, as no question came
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.key(ExtendedKey(16));  // any key, even one that is a command elsewhere
    // The key brings out the whole heading at once. With the left margin of nine blanks, CALL
    // starts in column 10, NAME in 22, LOCATION in 35 and TIME in 56, and the dashes run from
    // column 10 to 69.
    EXPECT_EQ(s.device.printer.bytes,
              std::string(9, ' ') +
                  "   This is a NET LOG for 12-20-2026 commencing at 19:30:05\r\n"
                  "\r\n" +
                  std::string(9, ' ') + "CALL" + std::string(8, ' ') + "NAME" +
                  std::string(9, ' ') + "LOCATION" + std::string(13, ' ') + "TIME\r\n" +
                  std::string(9, ' ') + std::string(60, '-') + "\r\n\r\n");
    EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
}

TEST(StartUp, TheClockProgramRunsAtTheEndOfStartUpAndAtQuit) {
    Scenario s;
    s.writeFile("NET.CFG", Configuration(1, 1, 1, 0, 0));
    s.start();
    EXPECT_EQ(s.device.shellCommands, std::vector<std::string>{"TIKTAKR.COM"});
    EXPECT_FALSE(startingUp);
    // Alt-W quits, which runs the clock program a second time; the list keeps both runs in order.
    s.alt('W');
    EXPECT_EQ(s.device.shellCommands, (std::vector<std::string>{"TIKTAKR.COM", "TIKTAKR.COM"}));
    EXPECT_TRUE(s.ended());
}

// ---- NET.CFG as the operator may have edited it ------------------------------------------

TEST(Configuration, WhatAFileEditedByHandGives) {
    // Values are split at blanks, commas and line ends and taken in groups of five, with the last
    // group deciding. A value counts by its leading number, so "1ST" is 1 and "YES" is 0. A switch
    // is on only for exactly 1, and a colour outside 1 to 3 becomes 0. In "binary bytes" the
    // unreadable start is itself a value, 0, which pushes the 1 into the colour. 4294967297 is
    // 2^32 + 1 and would pass for 1 if cut to 32 bits.
    const struct {
        const char* what;
        std::string bytes;
        int configured, colour, clock, logSheet, sort;
    } cases[] = {
        {"as written", Configuration(1, 2, 1, 0, 1), 1, 2, 1, 0, 1},
        {"empty", "", 0, 0, 0, 0, 0},
        {"only blank lines", "\r\n \r\n\r\n", 0, 0, 0, 0, 0},
        {"short: the missing numbers are 0", " 1 \r\n 3 \r\n 1 \r\n", 1, 3, 1, 0, 0},
        {"on one line, with commas", "1,2,0,1,1", 1, 2, 0, 1, 1},
        {"no line end at the end", " 1 \r\n 2 \r\n 0 \r\n 1 \r\n 0", 1, 2, 0, 1, 0},
        {"LF only", "1\n2\n1\n1\n1\n", 1, 2, 1, 1, 1},
        {"two groups: the last wins", "1 1 0 0 0\r\n1 3 1 1 1\r\n", 1, 3, 1, 1, 1},
        {"a group cut short wins too", "1 1 1 1 1\r\n1 2\r\n", 1, 2, 0, 0, 0},
        {"words", "YES\r\nCOLOR\r\nNO\r\nYES\r\nNO\r\n", 0, 0, 0, 0, 0},
        {"numbers in words", "1ST\r\n2ND\r\n", 1, 2, 0, 0, 0},
        {"switches other than 0 and 1", " 2 \r\n 3 \r\n-1 \r\n 7 \r\n 1.5 \r\n", 0, 3, 0, 0, 0},
        {"colour choices out of range", " 1 \r\n 0 \r\n", 1, 0, 0, 0, 0},
        {"colour choice 4", " 1 \r\n 4 \r\n", 1, 0, 0, 0, 0},
        {"negative", "-1 -2 -1 -1 -1", 0, 0, 0, 0, 0},
        {"huge numbers", "1E999 99999999999999999999 1D308 -1E999 4294967297", 0, 0, 0, 0, 0},
        {"binary bytes", "\x00\x01\xff\xfe 1\x07 2 \x1b[0m"s, 0, 1, 0, 0, 0},
        {"Ctrl-Z ends the data", " 1 \r\n 2 \r\n\x1a 1 1 1 1 1"s, 1, 2, 0, 0, 0},
        {"quoted", "\"1\" \"2\"", 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Scenario s;
        s.writeFile("NET.CFG", c.bytes);
        // Runs the reading alone, without title or questions. The settings are globals, so the
        // reset comes first to keep one case from leaking into the next.
        s.startProgram([] {
            ResetSettings();
            LoadConfiguration();
        });
        EXPECT_EQ(configured, c.configured) << c.what;
        EXPECT_EQ(colourChoice, c.colour) << c.what;
        EXPECT_EQ(useClock, c.clock) << c.what;
        EXPECT_EQ(printLogSheet, c.logSheet) << c.what;
        EXPECT_EQ(sortOnQuit, c.sort) << c.what;
    }
}

TEST(Configuration, ADamagedFileNeverStopsStartUp) {
    // Not configured as far as the console can tell: the questions come, and "Y" replaces
    // the file with a clean one.
    Scenario s;
    // The s suffix keeps the bytes after the leading NUL; a plain literal would end there and give
    // an empty file.
    s.writeFile("NET.CFG", "\x00\xfe\r\nGARBAGE,,,\x1b[2J\r\n9E99999"s);
    s.startAtTitle();
    EXPECT_EQ(s.row(21), std::string(80, ' '));
    s.passTitle();
    AnswerColourDisplayQuestions(s, "CNNNY");
    EXPECT_EQ(s.fileBytes("NET.CFG"), Configuration(1, 1, 0, 0, 0));
    EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
}

TEST(Configuration, AFailedSaveLeavesTheOldFileAndStartsAgain) {
    Scenario s;
    s.writeFile("NET.CFG", Configuration(1, 2, 0, 0, 0));
    s.startAtTitle().escape();
    AnswerColourDisplayQuestions(s, "CNNN");
    // Set only after the answers, so that it strikes the save. Each line has five bytes, so byte 7
    // lies in the second one: the write breaks off with part of the data out, yet the old file,
    // with colour 2 and not the new 1, must remain.
    InjectWriteFailure(7, ENOSPC);
    s.type("Y");
    EXPECT_EQ(s.fileBytes("NET.CFG"), Configuration(1, 2, 0, 0, 0));
    ASSERT_FALSE(s.device.pauseScreens.empty());
    // The message fills the row exactly: 19 blanks, 27 characters and 34 blanks make 80.
    EXPECT_EQ(RowOf(s.pauseScreen(), 14),
              std::string(19, ' ') + "ERROR # 61 at MARKER # 120 " + std::string(34, ' '));
    // The new start reads the old file: the Escape hint is back.
    s.expectRow(21, 16, "To change the configuration");
    s.passTitle();
    EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
}

}  // namespace
