// The net's journal seen from the operator's side: a net killed on any screen is offered at
// the next start and comes back whole; its end files it in NETS/; a damaged journal is carried
// on up to its damage and set aside; a file that is not ours is never touched; and a journal
// that cannot be written warns and loses nothing once it can.
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "harness/checkins.h"
#include "harness/scenario.h"
#include "harness/test_journal.h"
#include "journal/journal_format.h"
#include "net/console_state.h"
#include "netreport/netreport.h"
#include "notepad/note_pad.h"
#include "services/console_services.h"

namespace {

constexpr int kYellow = 14, kBlink = 16, kBlue = 1;

const std::vector<std::string> kStations = {"QQ1ABC,ANNA,NORTHTOWN", "QQ2DEF,BOB,SOUTHTOWN",
                                            "QQ3GHI,EVA,EASTTOWN"};

// What the operator can see of a net: the list, the traffic, the counts and the note pad.
struct NetOnScreen {
    std::string list, traffic, counts, notes;
    bool operator==(const NetOnScreen&) const = default;
};

void PrintTo(const NetOnScreen& net, std::ostream* os) {
    *os << "list:\n"
        << net.list << "traffic:\n"
        << net.traffic << "counts: " << net.counts << "\nnotes:\n"
        << net.notes;
}

// From the main screen, and back to it.
NetOnScreen ReadNet(Scenario& s) {
    NetOnScreen net;
    s.alt('L');
    net.list = s.screenText();
    s.enter();
    s.alt('T');
    net.traffic = s.screenText();
    s.enter();
    s.alt('P');
    net.notes = s.screenText();
    s.enter();
    net.counts = s.row(23);  // as the main screen is drawn afresh
    return net;
}

// A net with something of every kind: a previous count, check-ins with traffic, a new
// station, a note, and a batch of two calls typed and not yet completed.
void RunANet(Scenario& s) {
    s.f2().type("12").enter();
    CheckInKnown(s, "QQ1ABC", {"NORTHTOWN RADIOGRAM"});
    CheckInKnown(s, "QQ2DEF", {"ONE", "TWO"});
    CheckInNew(s, "QQ7NEW", "DAN", "LAKE");
    s.alt('P').type("CALL QQ9 AT 2000").enter().enter();
    s.type("QQ3GHI").enter().type("QQ1ABC").enter();
}

std::string LastLineKind(const std::string& bytes) {
    const JournalRead read = ReadJournal(bytes);
    return read.lines.empty() ? "" : read.lines.back().kind;
}

// ---- Carried on -------------------------------------------------------------------------------

TEST(Resume, AKilledNetComesBackAsItWas) {
    Scenario s;
    s.stationFile(kStations).start();
    RunANet(s);
    const NetOnScreen before = ReadNet(s);

    s.killAndStartAgain();
    s.expectRow(10, 15, "A NET WAS IN PROGRESS WHEN THE PROGRAM LAST STOPPED:");
    s.expectRow(12, 11, "YOUR COUNT WAS 5; THE LAST CHECK-IN AT 19:30 ON 12-20-2026.");
    s.expectRow(16, 21, "DO YOU WISH TO CONTINUE THAT NET (Y/N)?");
    s.expectColour(10, 15, kYellow, kBlue);
    EXPECT_EQ(s.row(14), std::string(80, ' '));
    s.type("X");
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.type("y");
    ExpectMainScreen(s, 12);  // below the two calls typed
    EXPECT_EQ(ReadNet(s), before);
    s.expectRow(23, 4, "PREVIOUS COUNT:  12 ");
    s.expectRow(23, 35, "YOUR COUNT:  5 ");

    // The batch typed before the kill is still open: Enter completes it.
    s.enter().enter().enter();
    s.expectRow(2, 25, "QQ1ABC, ANNA IN NORTHTOWN");
}

// A net whose journal was begun before its times said their zone is carried on in its own
// version, so that every line of it, the new ones too, reads alike; and its reports are made.
TEST(Resume, ANetOfTheFirstVersionGoesOnInThatVersion) {
    std::string journal = VersionOneJournal();
    journal.erase(journal.rfind("END\t"));  // the console killed before the quit
    Scenario s;
    s.stationFile(kStations);
    s.writeFile("NET.CFG", " 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n").writeFile("NET.JNL", journal);
    s.device.clock.Set({2026, 12, 20, 20, 5, 0, 0});
    s.startAtTitle().passTitle();
    s.expectRow(12, 11, "YOUR COUNT WAS 21; THE LAST CHECK-IN AT 20:00 ON 12-20-2026.");
    s.type("Y");
    s.expectRow(23, 35, "YOUR COUNT:  21 ");
    CheckInKnown(s, "QQ3GHI", {"RADIOGRAM 80"});
    s.alt('Q').type("Y");
    ASSERT_TRUE(s.ended());

    const std::string filed = s.fileBytes("NETS/2026-12-20-1930.JNL");
    EXPECT_EQ(filed.substr(0, journal.size()), journal);
    EXPECT_EQ(ReadJournal(filed).version, 1);
    ExpectEachLineWrittenAgainTheSame(filed);
    EXPECT_NE(filed.find("\nCONFIRMED\t12-20-2026\t20:05:05\t25\tQQ3GHI\t"), std::string::npos);

    ReportOptions options;
    options.kind = ReportKind::csv;
    std::string report, failure;
    ASSERT_TRUE(MakeReport(options, {"12-20-2026", "21:00:00"}, report, failure)) << failure;
    EXPECT_NE(report.find("\r\n12-20-2026,20:05,QQ3GHI,NCS,TRAFFIC: RADIOGRAM 80\r\n"),
              std::string::npos)
        << report;
}

// Every cell as the operator sees it, colours too.
std::string Cells(Scenario& s) {
    std::string cells;
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column) {
            const Cell c = s.cell(row, column);
            cells += {static_cast<char>(c.ch), static_cast<char>(c.fg), static_cast<char>(c.bg)};
        }
    return cells;
}

// Killed on the traffic screen, a check-in is carried on on the screen that stood: its items,
// a passed one too, its alerts, the item that named nobody, and the contact question, whose
// answer then does what it would have done.
TEST(Resume, TheTrafficScreenComesBackAsItStood) {
    using Script = void (*)(Scenario&);
    const struct {
        const char* what;
        Script upToTheKill;
        Script after;
    } cases[] = {
        {"an alert for the station checking in",
         [](Scenario& s) {
             CheckInKnown(s, "QQ1ABC", {"3GHI"});
             s.type("QQ3GHI").enter().enter().enter();
         },
         [](Scenario& s) { s.type("RADIO 9").enter().enter(); }},
        {"an item that names no station",
         [](Scenario& s) { s.type("QQ1ABC").enter().enter().enter().type("RADIO 9").enter(); },
         [](Scenario& s) { s.enter(); }},
        {"the contact question",
         [](Scenario& s) {
             CheckInKnown(s, "QQ2DEF");
             s.type("QQ1ABC").enter().enter().enter().type("2DEF").enter();
         },
         [](Scenario& s) { s.type("Y").enter(); }},
        {"the contact question answered N",
         [](Scenario& s) {
             CheckInKnown(s, "QQ2DEF");
             s.type("QQ1ABC").enter().enter().enter().type("2DEF").enter();
         },
         [](Scenario& s) { s.type("N").enter(); }},
        {"an item passed",
         [](Scenario& s) {
             CheckInKnown(s, "QQ2DEF");
             s.type("QQ1ABC").enter().enter().enter().type("2DEF").enter().type("Y");
         },
         [](Scenario& s) { s.type("RADIO 9").enter().enter(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string screen, cells;
        NetOnScreen net;
        {
            Scenario stood;
            stood.stationFile(kStations).start();
            c.upToTheKill(stood);
            screen = stood.screenText();
            cells = Cells(stood);
            c.after(stood);
            net = ReadNet(stood);
        }
        Scenario killed;
        killed.stationFile(kStations).start();
        c.upToTheKill(killed);
        // Carried on at once: the clock stands where it stood at the kill.
        const LocalTime at = killed.device.clock.Now();
        killed.killAndStartAgain();
        killed.device.clock.Set(at);
        killed.continueNet('Y');
        EXPECT_EQ(killed.screenText(), screen);
        EXPECT_EQ(Cells(killed), cells) << "a colour differs";
        c.after(killed);
        ExpectMainScreen(killed);
        EXPECT_EQ(ReadNet(killed), net);
    }
}

// A stop between a log sheet line printed and its action journalled: the resume cuts the
// log sheet back to what the journal kept, and the line printed again stands once.
TEST(Resume, ALogSheetLineIsPrintedOnceAcrossAStop) {
    Scenario s;
    s.writeFile("NET.CFG", " 1 \r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n");
    s.stationFile(kStations).start().type(" ");  // TOP OF FORM
    CheckInKnown(s, "QQ1ABC");
    s.type("QQ2DEF").enter().enter().enter();
    InjectJournalWriteFailure(0, ENOSPC);
    s.enter();  // no traffic: the line is printed, its journal not written
    const std::string printed = s.device.printer.bytes;
    ASSERT_NE(printed.find("QQ2DEF"), std::string::npos);
    const LocalTime at = s.device.clock.Now();
    s.killAndStartAgain();
    s.device.clock.Set(at);
    s.continueNet('Y');
    EXPECT_EQ(s.device.printer.bytes,
              printed.substr(0, printed.rfind('\n', printed.size() - 2) + 1));
    s.enter();
    ExpectMainScreen(s);
    EXPECT_EQ(s.device.printer.bytes, printed);
}

TEST(Resume, AKillWhileTrafficIsTakenGoesOnWithTheNextItem) {
    Scenario s;
    s.stationFile(kStations).start();
    s.type("QQ2DEF").enter().enter().enter().type("ONE").enter().type("TWO").enter();
    s.killAndStartAgain();
    // The check-in under way counts, as the screen counts it.
    s.expectRow(12, 11, "YOUR COUNT WAS 1; THE LAST CHECK-IN AT 19:30 ON 12-20-2026.");
    s.continueNet('Y');
    s.expectRow(2, 25, "QQ2DEF, BOB IN SOUTHTOWN");
    s.expectRow(8, 20, "WHAT IS THE TRAFFIC? (IF NONE - PRESS ENTER)");
    s.expectRow(11, 30, " 1 ONE");
    s.expectRow(12, 30, " 2 TWO");
    s.expectRow(13, 30, " 3 _");
    s.type("THREE").enter().enter();
    ExpectMainScreen(s);
    s.alt('L');
    s.expectRow(5, 10, "QQ2DEF    BOB            SOUTHTOWN           ONE");
    s.expectRow(6, 10, "QQ2DEF+   BOB            SOUTHTOWN           TWO");
    s.expectRow(7, 10, "QQ2DEF+   BOB            SOUTHTOWN           THREE");
    s.expectRow(9, 28, "END OF LIST SO FAR.....");
}

TEST(Resume, ACallNotYetConfirmedWaitsInItsBatch) {
    Scenario s;
    s.stationFile(kStations).start();
    s.type("QQ1ABC").enter().type("QQ2DEF").enter().enter();  // on QQ1ABC's confirmation
    s.killAndStartAgain();
    s.expectRow(12, 13, "YOUR COUNT WAS 2; THE NET BEGAN AT 19:30 ON 12-20-2026.");
    s.type("Y");
    ExpectMainScreen(s);
    s.expectRow(23, 35, "YOUR COUNT:  2 ");
    s.enter();
    s.expectRow(2, 25, "QQ1ABC, ANNA IN NORTHTOWN");
    s.enter().enter();
    s.expectRow(2, 25, "QQ2DEF, BOB IN SOUTHTOWN");
}

TEST(Resume, TheLogSheetGoesOnWhereItStopped) {
    Scenario s;
    s.writeFile("NET.CFG", " 1 \r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n");
    s.stationFile(kStations).start().type(" ");  // TOP OF FORM
    for (int line = 1; line <= 48; ++line) LogLinePrinted("", "", "", "");
    CheckInKnown(s, "QQ1ABC");
    const std::string printed = s.device.printer.bytes;
    s.killAndStartAgain().continueNet('Y');
    ExpectMainScreen(s);  // no TOP OF FORM asked
    EXPECT_EQ(s.device.printer.bytes, printed) << "no second heading";
    EXPECT_EQ(logLinesOnPage, 49);
    CheckInKnown(s, "QQ2DEF");
    EXPECT_EQ(logPage, 2);
    EXPECT_EQ(logLinesOnPage, 0);
    EXPECT_NE(s.device.printer.bytes.find("Page  2", printed.size()), std::string::npos);
}

// An error's restart, which lost the net before, now offers it as a kill does.
TEST(Resume, TheRestartAfterAnErrorOffersTheNet) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ1ABC");
    InjectWriteFailure(0, EIO);
    CheckInNew(s, "QQ7NEW", "DAN", "LAKE");
    InjectWriteFailure(-1, 0);
    s.expectRow(8, 29, "Tallyrig Program");
    EXPECT_EQ(RowOf(s.pauseScreen(), 14).substr(19, 26), "ERROR # 57 at MARKER # 220");
    s.passTitle().continueNet('Y');
    s.expectRow(23, 35, "YOUR COUNT:  2 ");
    s.alt('L');
    s.expectRow(5, 10, "QQ1ABC");
}

// ---- Ended ------------------------------------------------------------------------------------

TEST(NetEnd, EachWayToQuitFilesTheNetUnderItsStart) {
    const struct {
        const char* way;
        std::vector<std::string> keys;
    } ways[] = {
        {"Alt-Q Y", {ExtendedKey(kAltQ), "Y"}},
        {"Alt-W", {ExtendedKey(kAltW)}},
        {"Ctrl-Q", {"\x11"}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        Scenario s;
        s.stationFile(kStations).start();
        CheckInKnown(s, "QQ1ABC");
        for (const std::string& key : way.keys) s.key(key);
        ASSERT_TRUE(s.ended());
        EXPECT_FALSE(s.fileExists("NET.JNL"));
        EXPECT_EQ(LastLineKind(s.fileBytes("NETS/2026-12-20-1930.JNL")), "END");
    }
}

TEST(NetEnd, TheOutOfMemoryStopEndsTheNet) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ1ABC");
    s.device.freeSpace = 499;
    s.alt('M').type("N");
    ASSERT_TRUE(s.ended());
    EXPECT_EQ(LastLineKind(s.fileBytes("NETS/2026-12-20-1930.JNL")), "END");
}

TEST(NetEnd, NoClosesTheLogSheetOfThatNetAsAQuitWould) {
    Scenario s;
    s.writeFile("NET.CFG", " 1 \r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n");
    s.stationFile(kStations).start().type(" ");  // TOP OF FORM
    CheckInKnown(s, "QQ1ABC");
    s.killAndStartAgain();
    const size_t printed = s.device.printer.bytes.size();
    s.continueNet('N');
    const std::string closing = s.device.printer.bytes.substr(printed);
    EXPECT_NE(closing.find("MY COUNT WAS 1 "), std::string::npos) << closing;
    EXPECT_NE(closing.find("This LOG SHEET is terminated on 12-20-2026"), std::string::npos);
    // The new net's log sheet starts on a new form.
    s.expectRow(12, 10, "Be sure the printer is set at TOP OF FORM and turned on!!!");
}

TEST(NetEnd, NoClosesTheNetAndANewOneBegins) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ1ABC");
    s.killAndStartAgain().continueNet('N');
    ExpectMainScreen(s);
    s.expectRow(23, 35, "YOUR COUNT:  0 ");
    EXPECT_EQ(LastLineKind(s.fileBytes("NETS/2026-12-20-1930.JNL")), "END");
    EXPECT_EQ(LastLineKind(s.fileBytes("NET.JNL")), "NET");
    // Two nets that began in one minute.
    CheckInKnown(s, "QQ2DEF");
    s.key("\x11");
    EXPECT_EQ(FilesIn(s.directory + "/NETS"),
              (std::vector<std::string>{"2026-12-20-1930-2.JNL", "2026-12-20-1930.JNL"}));
}

// A start and a quit with nothing between: no net to keep, nor one to offer at the next start.
TEST(NetEnd, ANetInWhichNothingWasDoneIsNotKept) {
    const struct {
        const char* what;
        const char* configuration;
        std::vector<std::string> keys;
    } cases[] = {
        {"a quit", " 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n", {ExtendedKey(16), "Y"}},
        {"Alt-W after the log sheet's heading",
         " 1 \r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n",
         {" ", ExtendedKey(17)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s;
        s.writeFile("NET.CFG", c.configuration);
        s.stationFile(kStations).start();
        ASSERT_TRUE(s.fileExists("NET.JNL"));
        for (const std::string& key : c.keys) s.key(key);
        ASSERT_TRUE(s.ended());
        EXPECT_FALSE(s.fileExists("NET.JNL"));
        EXPECT_FALSE(s.fileExists("NETS"));
    }
    // Nor is a journal that holds no net, or one in which nothing was done, offered.
    for (const std::string& journal :
         {std::string(), TestJournal().Bytes(), TestJournal().Add(LogSheetHeading{}).Bytes()}) {
        Scenario s;
        s.writeFile("NET.JNL", journal);
        s.stationFile(kStations).start();
        ExpectMainScreen(s);
        EXPECT_EQ(ReadJournal(s.fileBytes("NET.JNL")).lines.size(), 2u) << "a new net's";
    }
}

// ---- Damaged and foreign journals --------------------------------------------------------------

TEST(DamagedJournal, IsCarriedOnUpToTheDamageAndSetAside) {
    Scenario s;
    s.stationFile(kStations).start();
    CheckInKnown(s, "QQ1ABC");
    const size_t firstCheckIn = s.fileBytes("NET.JNL").size();
    CheckInKnown(s, "QQ2DEF");
    CheckInKnown(s, "QQ3GHI");
    s.device.StopProgram();
    std::string damaged = s.fileBytes("NET.JNL");
    damaged[firstCheckIn + 3] ^= 0x20;  // in QQ2DEF's first line
    s.writeFile("NET.JNL", damaged);

    s.startAtTitle().passTitle();
    s.expectRow(12, 11, "YOUR COUNT WAS 1; THE LAST CHECK-IN AT 19:30 ON 12-20-2026.");
    s.expectRow(14, 8, "");
    EXPECT_NE(s.row(14).find("LINES OF ITS JOURNAL COULD NOT BE USED: SEE NET.JNL.DAMAGED"),
              std::string::npos)
        << s.row(14);
    EXPECT_EQ(s.fileBytes("NET.JNL.DAMAGED"), damaged);
    EXPECT_EQ(s.fileBytes("NET.JNL"), damaged.substr(0, firstCheckIn));
    s.type("Y");
    s.expectRow(23, 35, "YOUR COUNT:  1 ");
    CheckInKnown(s, "QQ2DEF");
    EXPECT_EQ(ReadJournal(s.fileBytes("NET.JNL")).status, JournalRead::Status::whole);
}

// With its first action's line damaged, a journal holds nothing that can be used: it is set
// aside all the same, never removed as a net in which nothing was done would be.
TEST(DamagedJournal, AtItsFirstActionIsSetAsideNotRemoved) {
    Scenario s;
    s.stationFile(kStations).start();
    const size_t opened = s.fileBytes("NET.JNL").size();
    CheckInKnown(s, "QQ1ABC");
    s.device.StopProgram();
    std::string damaged = s.fileBytes("NET.JNL");
    damaged[opened + 3] ^= 0x20;
    s.writeFile("NET.JNL", damaged);

    s.startAtTitle().passTitle();
    s.expectRow(12, 13, "NO CHECK-INS YET; THE NET BEGAN AT 19:30 ON 12-20-2026.");
    EXPECT_EQ(s.fileBytes("NET.JNL.DAMAGED"), damaged);
    EXPECT_EQ(s.fileBytes("NET.JNL"), damaged.substr(0, opened));
}

TEST(ForeignJournal, IsLeftAsItIsAndTheNetGoesUnderAnotherName) {
    const struct {
        const char* what;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"not a journal", "MY OWN NOTES\n", "NET.JNL IS NOT THE JOURNAL OF A NET:"},
        {"a newer journal", EncodeLine({"JOURNAL", "12-20-2026", "19:00:00-05:00", {"3"}}, true),
         "NET.JNL WAS WRITTEN BY A NEWER VERSION OF THE PROGRAM:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s;
        s.stationFile(kStations).writeFile("NET.JNL", c.bytes).start();
        EXPECT_NE(s.row(10).find(c.why), std::string::npos) << s.screenText();
        EXPECT_NE(s.row(12).find("IT IS LEFT AS IT IS, AND THIS NET IS SAVED IN NET2.JNL."),
                  std::string::npos)
            << s.screenText();
        s.enter();
        ExpectMainScreen(s);
        CheckInKnown(s, "QQ1ABC");
        EXPECT_EQ(s.fileBytes("NET.JNL"), c.bytes);
        s.killAndStartAgain().continueNet('Y');
        s.expectRow(23, 35, "YOUR COUNT:  1 ");
        s.key("\x11");
        EXPECT_EQ(s.fileBytes("NET.JNL"), c.bytes);
        EXPECT_FALSE(s.fileExists("NET2.JNL"));
        EXPECT_TRUE(s.fileExists("NETS/2026-12-20-1930.JNL"));
    }
}

// The journal keeps the station file's rules: a link leads to the file that is written, and
// what is not a plain file is never opened in a way that could wait.
TEST(ForeignJournal, APipeIsLeftAloneAndALinkIsFollowed) {
    Scenario s;
    ASSERT_EQ(mkfifo("NET.JNL", 0600), 0);
    s.stationFile(kStations).start();
    EXPECT_NE(s.row(10).find("NET.JNL IS NOT A PLAIN FILE:"), std::string::npos) << s.screenText();
    s.enter();
    CheckInKnown(s, "QQ1ABC");
    EXPECT_TRUE(s.fileExists("NET2.JNL"));
    s.key("\x11");

    Scenario linked;
    std::filesystem::create_directory("elsewhere");
    std::filesystem::create_symlink("elsewhere/NET.JNL", "NET.JNL");
    linked.stationFile(kStations).start();
    CheckInKnown(linked, "QQ1ABC");
    EXPECT_EQ(LastLineKind(linked.fileBytes("elsewhere/NET.JNL")), "CHECKED-IN");
    linked.killAndStartAgain().continueNet('Y');
    linked.expectRow(23, 35, "YOUR COUNT:  1 ");
    linked.key("\x11");
    EXPECT_TRUE(std::filesystem::is_symlink("NET.JNL"));
    EXPECT_EQ(LastLineKind(linked.fileBytes("NETS/2026-12-20-1930.JNL")), "END");
}

// ---- A journal that cannot be written -----------------------------------------------------------

// The warning the operator sees on row 24, over the screen the program draws, and where.
struct Warning {
    std::string text;
    int column;
};
Warning ShownWarning(const std::string& text) { return {text, (80 - Len(text)) / 2 + 1}; }

TEST(JournalTrouble, AWarningStandsOnRow24WhileItLastsAndNoKeyWaitsOnIt) {
    const struct {
        int errnum;
        const char* warning;
    } cases[] = {
        {ENOSPC, "THE NET IS NOT BEING SAVED: DISK FULL"},
        {EROFS, "THE NET IS NOT BEING SAVED: NO PERMISSION TO WRITE"},
        {EIO, "THE NET IS NOT BEING SAVED: INPUT/OUTPUT ERROR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        Scenario s;
        s.stationFile(kStations).start();
        const std::string row24 = s.row(24);
        const Warning warning = ShownWarning(c.warning);
        // Twice in a row the write fails: the warning comes with a beep, once, and stays.
        for (const bool first : {true, false}) {
            InjectJournalWriteFailure(0, c.errnum);
            const size_t waits = s.device.clock.sleeps.size();
            s.type(first ? "QQ1ABC" : "QQ2DEF").enter();
            const std::vector<SoundMade> beep = {{2000, 1}};
            EXPECT_EQ(s.takeSounds(), first ? beep : std::vector<SoundMade>{});
            // No wait but the beep's.
            EXPECT_EQ(s.device.clock.sleeps.size(), waits + (first ? 1 : 0));
            const ScreenBuffer& shown = s.device.presented;
            EXPECT_EQ(RowOf(shown, 24).substr(warning.column - 1, warning.text.size()),
                      warning.text);
            EXPECT_EQ(shown.cells[23][warning.column - 1].fg, kYellow + kBlink);
            EXPECT_EQ(s.row(24), row24) << "the program's own screen is as it was";
            EXPECT_EQ(s.cursorRow(), 10 + scratchRow);
        }
        EXPECT_EQ(ReadJournal(s.fileBytes("NET.JNL")).lines.size(), 2u);
        // The next action is written, with those before it, and the warning goes.
        s.type("QQ3GHI").enter();
        EXPECT_EQ(ReadJournal(s.fileBytes("NET.JNL")).lines.size(), 5u);
        EXPECT_EQ(RowOf(s.device.presented, 24), row24);
        EXPECT_EQ(s.takeSounds(), std::vector<SoundMade>{});
        s.killAndStartAgain().continueNet('Y');
        s.expectRow(23, 35, "YOUR COUNT:  3 ");
    }
}

// Lines not written are tried again every two seconds of a wait for a key: a stop soon after
// the trouble ends loses nothing, whether the program waits on its main screen or at a reply.
TEST(JournalTrouble, TheLinesNotWrittenAreTriedAgainWhileTheProgramWaits) {
    const struct {
        const char* where;
        size_t linesKept;  // once they are written
        void (*act)(Scenario&);
    } cases[] = {
        {"the main screen", 3, [](Scenario& s) { s.type("QQ1ABC").enter(); }},
        {"a reply line", 7,
         [](Scenario& s) {
             s.type("QQ1ABC").enter();
             InjectJournalWriteFailure(0, ENOSPC);
             s.enter();  // the batch completed: its call is asked for, on a reply line
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        Scenario s;
        s.stationFile(kStations).start();
        const std::string row24 = RowOf(s.device.presented, 24);
        InjectJournalWriteFailure(0, ENOSPC);
        c.act(s);
        const size_t before = ReadJournal(s.fileBytes("NET.JNL")).lines.size();
        EXPECT_LT(before, c.linesKept);
        EXPECT_NE(RowOf(s.device.presented, 24), row24);
        s.wait(1);
        EXPECT_EQ(ReadJournal(s.fileBytes("NET.JNL")).lines.size(), before);
        s.wait(2);
        EXPECT_EQ(ReadJournal(s.fileBytes("NET.JNL")).lines.size(), c.linesKept);
        EXPECT_EQ(RowOf(s.device.presented, 24), row24);
        s.killAndStartAgain().continueNet('Y');
        s.expectRow(23, 35, "YOUR COUNT:  1 ");
    }
}

// Once a failed write is made good, the net's end files the whole net and leaves nothing to
// offer at the next start.
TEST(JournalTrouble, ANetEndedAfterTheTroubleIsFiledWhole) {
    Scenario s;
    s.stationFile(kStations).start();
    InjectJournalWriteFailure(0, ENOSPC);
    CheckInKnown(s, "QQ1ABC");
    CheckInKnown(s, "QQ2DEF");
    s.alt('W');
    ASSERT_TRUE(s.ended());
    EXPECT_FALSE(s.fileExists("NET.JNL"));
    const std::string filed = s.fileBytes("NETS/2026-12-20-1930.JNL");
    EXPECT_NE(filed.find("\tQQ1ABC\tANNA\tNORTHTOWN\t"), std::string::npos);
    EXPECT_EQ(LastLineKind(filed), "END");
    s.start();
    ExpectMainScreen(s);
    s.expectRow(23, 35, "YOUR COUNT:  0 ");
}

TEST(JournalTrouble, AJournalThatCannotBeMadeAtTheStartIsMadeAtTheNextAction) {
    Scenario s;
    s.stationFile(kStations);
    InjectJournalWriteFailure(0, ENOSPC);
    s.start();
    EXPECT_NE(RowOf(s.device.presented, 24).find("THE NET IS NOT BEING SAVED: DISK FULL"),
              std::string::npos);
    EXPECT_FALSE(s.fileExists("NET.JNL"));
    s.type("QQ1ABC").enter();
    EXPECT_EQ(ReadJournal(s.fileBytes("NET.JNL")).lines.size(), 3u);
}

}  // namespace
