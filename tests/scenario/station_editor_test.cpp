// Alt-N, the station file editor: its menu, adding, editing and deleting records, and the
// rewrite of NET-LOG.DAT after every confirmed change.
#include <cerrno>
#include <functional>

#include <gtest/gtest.h>

#include "harness/scenario.h"
#include "services/console_services.h"

namespace {

constexpr int kCyan = 3, kLightCyan = 11, kYellow = 14, kBlue = 1, kRed = 4;

std::string Lines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

bool OnMainScreen(Scenario& s) {
    return s.text(10, 24, 13) == "ENTER CALL? _" && s.cell(1, 1).bg == kBlue &&
           s.cell(10, 24).bg == kBlue;
}

bool OnMenu(Scenario& s) {
    return s.text(12, 11, 56) == "DO YOU WISH TO E)DIT, A)DD, D)ELETE AN ENTRY OR R)ETURN?";
}

// The message of the last three-second wait, from row, column.
std::string Paused(Scenario& s, int row, int column, int length) {
    if (s.device.pauseScreens.empty()) return "";
    return RowOf(s.pauseScreen(), row).substr(column - 1, length);
}

// What the A listing of the viewer shows on its first page: the operator's count of records.
std::vector<std::string> ListedCalls(Scenario& s) {
    s.alt('V').type("A");
    std::vector<std::string> calls;
    for (int row = 5; row <= 19 && s.text(row, 10, 1) != " "; ++row) {
        std::string call = s.text(row, 10, 25);
        calls.push_back(call.substr(0, call.find(' ')));
    }
    s.escape();
    return calls;
}

// ---- The menu ------------------------------------------------------------------------------

TEST(StationEditor, AnEmptyFileHasNothingToEdit) {
    Scenario s;
    s.stationFile({});
    s.start();
    size_t pauses = s.device.pauseScreens.size();
    s.alt('N');
    ASSERT_EQ(s.device.pauseScreens.size(), pauses + 1);
    EXPECT_EQ(Paused(s, 12, 25, 29), "THERE ARE NO ENTRIES TO EDIT!");
    EXPECT_EQ(s.pauseScreen().cells[11][24].fg, kYellow);
    EXPECT_EQ(s.device.clock.sleeps.back(), 3);
    EXPECT_TRUE(OnMainScreen(s));
    s.type("A");  // no menu was offered: the letter goes to the call field
    s.expectRow(10, 24, "ENTER CALL? A_");
}

TEST(StationEditor, TheMenuStandsOnTheBorderColour) {
    Scenario s;
    s.stationFile(NumberedStations(2));
    s.start().alt('N');
    ASSERT_TRUE(OnMenu(s)) << s.screenText();
    const struct {
        int column;
        int colour;
    } pieces[] = {{11, kYellow},    {26, kLightCyan}, {27, kYellow},
                  {33, kLightCyan}, {34, kYellow},    {39, kLightCyan},
                  {40, kYellow},    {59, kLightCyan}, {60, kYellow}};
    for (const auto& piece : pieces) s.expectColour(12, piece.column, piece.colour, kRed);
    s.expectColour(1, 1, kYellow, kRed);
    s.expectColour(25, 80, kYellow, kRed);
    s.takeSounds();
    for (const std::string& wrong : {std::string("X"), ExtendedKey(kF1), std::string(" ")}) {
        s.key(wrong);
        EXPECT_EQ(s.takeSounds(), kWarningBeep);
        EXPECT_TRUE(OnMenu(s));
    }
    for (const std::string& leave : {std::string("r"), kEnter, kEscape}) {
        s.key(leave);
        EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
        s.expectColour(3, 22, kCyan, kBlue);
        s.alt('N');
    }
}

// ---- Adding --------------------------------------------------------------------------------

// A call that is only the ending of a stored one is a station of its own: typed in full, it
// finds its own record once it is stored.
TEST(AddStation, ACallIsRefusedOnlyWhenItIsStoredAlready) {
    const std::vector<std::string> stored = {"K1ABCD,KEN,KTOWN", "QQ3ABC,QUIN,QTOWN"};
    const struct {
        const char* typed;
        const char* refusedFor;  // the stored call that is the same, or none
    } cases[] = {
        {"qq1abc", nullptr},   // not the end of K1ABCD
        {"e3abc", nullptr},    // QQ3ABC does not end with E3ABC
        {"q3abc", nullptr},    // ...and it does end with Q3ABC, but that is another station
        {"QQ3ABC", "QQ3ABC"},  // the same station
        {"1ABCD", nullptr},   {"k1abcd", "K1ABCD"},
    };
    for (const auto& c : cases) {
        Scenario s;
        s.stationFile(stored);
        s.start().alt('N').type("A");
        s.expectRow(5, 12, "THIS ROUTINE WILL ADD INFORMATION TO THE NET-LOG.DAT FILE");
        s.expectRow(7, 12, "PLEASE BE SURE THE INFORMATION YOU ARE ADDING IS ACCURATE");
        s.expectRow(10, 30, "CALL    ? ");
        s.takeSounds();
        s.type(c.typed).enter();
        if (c.refusedFor == nullptr) {
            EXPECT_TRUE(s.takeSounds().empty()) << c.typed;
            s.expectRow(10, 38, UpperCase(c.typed) + " ");
            s.expectRow(12, 30, "NAME    ? ");
            continue;
        }
        EXPECT_EQ(s.takeSounds(), kErrorBeep) << c.typed;
        std::string message = std::string(c.refusedFor) + " ALREADY EXISTS!";
        EXPECT_EQ(Paused(s, 12, 28, static_cast<int>(message.size())), message);
        // The edit screen of the record that has it follows, with its field menu.
        s.expectRow(8, 35, "C = " + std::string(c.refusedFor));
        s.expectRow(16, 19, "WHICH FIELD DO YOU WISH TO CHANGE (C/N/Q)?");
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), Lines(stored));
    }
}

TEST(AddStation, ANewStationGoesAtTheEndOfTheFileOnceConfirmed) {
    const std::vector<std::string> stored = {"QQ9ZZZ,ZED,ZTOWN", "QQ1ABC,ANNA,ATOWN"};
    Scenario s;
    s.stationFile(stored);
    s.start().alt('N').type("A");
    // Three characters are too few: the reply is wiped and the call asked again.
    s.takeSounds();
    s.type("qq2").enter();
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.expectRow(10, 30, "CALL    ? " + std::string(15, ' '));
    s.expectRow(5, 12, "THIS ROUTINE WILL ADD INFORMATION");
    s.type("qq2b").enter().type("bert").enter().type("lake side").enter();
    s.expectRow(10, 30, "CALL    QQ2B ");
    s.expectRow(12, 30, "NAME    BERT ");
    s.expectRow(14, 30, "QTH     LAKE SIDE ");
    s.expectRow(20, 30, "IS THE ABOVE CORRECT (Y/N)?");
    s.expectColour(20, 30, kYellow, kRed);
    // Only Y and N answer it.
    for (const std::string& wrong : {kEnter, kEscape, std::string("X")}) {
        s.key(wrong);
        EXPECT_EQ(s.takeSounds(), kWarningBeep);
    }
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), Lines(stored));
    s.type("y");
    EXPECT_TRUE(OnMenu(s));
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), Lines({stored[0], stored[1], "QQ2B,BERT,LAKE SIDE"}));

    // Empty name and QTH are stored as N/A.
    s.type("A").type("qq3c").enter().enter().enter();
    s.expectRow(12, 30, "NAME    N/A ");
    s.expectRow(14, 30, "QTH     N/A ");
    s.type("Y");
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"),
              Lines({stored[0], stored[1], "QQ2B,BERT,LAKE SIDE", "QQ3C,N/A,N/A"}));
    // An empty call goes back to the menu.
    s.type("A").enter();
    EXPECT_TRUE(OnMenu(s));
}

TEST(AddStation, AnsweringNForgetsTheNewRecord) {
    const std::vector<std::string> stored = NumberedStations(3);
    Scenario s;
    s.stationFile(stored);
    s.start().alt('N').type("A").type("qq7new").enter().type("ned").enter().type("n town").enter();
    s.type("N");
    // The add screen afresh.
    s.expectRow(10, 30, "CALL    ? ");
    s.expectRow(12, 30, "          ");
    s.enter().type("R");
    EXPECT_EQ(ListedCalls(s), (std::vector<std::string>{"QQ1ABC", "QQ2ABC", "QQ3ABC"}));
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), Lines(stored));
    // The call can be added after all: it was never kept.
    s.alt('N').type("A").type("qq7new").enter().enter().enter().type("Y");
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"),
              Lines({stored[0], stored[1], stored[2], "QQ7NEW,N/A,N/A"}));
}

TEST(AddStation, TheFileHasNoRecordLimitAndALongNameStopsAtTheEndOfItsRow) {
    const std::vector<std::string> stored = NumberedStations(4000);
    std::string before;
    for (const std::string& line : stored) before += line + "\r\n";
    Scenario s;
    s.stationFile(stored);
    // A reply stops at the end of its row: the name keeps the 40 characters from column 40
    // to 79, and the keys after them only beep.
    const std::string name(40, 'N');
    s.start().alt('N').type("A").type("qq1new").enter();
    s.takeSounds();
    s.type(name + "MORE");
    EXPECT_EQ(s.takeSounds().size(), 4 * kWarningBeep.size());
    s.enter().type("far away").enter().type("Y");
    EXPECT_TRUE(OnMenu(s));
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), before + "QQ1NEW," + name + ",FAR AWAY\r\n");
    s.type("R").alt('V').type("A");
    for (int page = 1; page <= 266; ++page) s.pgDn();
    s.expectRow(5, 1, "  3991   QQ3991ABC");
    s.expectRow(15, 1, "  4001   QQ1NEW");
}

// ---- Editing -------------------------------------------------------------------------------

TEST(EditStation, TheRecordScreenAndItsFieldMenu) {
    Scenario s;
    s.stationFile({"QQ1XYZ,XENA,XTOWN", "QQ1ABC,ANNA,ATOWN", "QR2ABC,ROB,RTOWN"});
    s.start().alt('N').type("e");
    s.expectRow(12, 20, "WHICH CALL WOULD YOU LIKE TO EDIT? ");
    s.type("abc").enter();  // the first record that ends with it
    s.expectRow(8, 35, "C = QQ1ABC");
    s.expectRow(10, 35, "N = ANNA");
    s.expectRow(12, 35, "Q = ATOWN");
    s.expectColour(8, 39, kYellow, kRed);
    s.expectRow(16, 19, "WHICH FIELD DO YOU WISH TO CHANGE (C/N/Q)?");
    s.expectColour(16, 19, kYellow, kRed);
    s.expectColour(16, 53, kLightCyan, kRed);
    s.expectRow(18, 23, "[ENTER] alone to return the MENU.");
    s.expectColour(18, 23, kLightCyan, kRed);
    s.takeSounds();
    s.type("X");
    EXPECT_EQ(s.takeSounds(), kErrorBeep);
    // An empty call changes nothing and brings the field menu back.
    s.type("C");
    s.expectRow(16, 19, std::string(50, ' '));
    s.expectRow(8, 35, "C = " + std::string(15, ' '));
    s.enter();
    EXPECT_EQ(s.takeSounds(), kErrorBeep);
    s.expectRow(8, 35, "C = QQ1ABC");
    s.expectRow(16, 19, "WHICH FIELD DO YOU WISH TO CHANGE (C/N/Q)?");
    s.escape();
    EXPECT_TRUE(OnMenu(s));
    s.type("E").enter();  // an empty reply: the menu again
    EXPECT_TRUE(OnMenu(s));
}

TEST(EditStation, ACallOnFileIsRefusedWholeOnly) {
    const std::vector<std::string> stored = {"QQ1ABC,ANNA,ATOWN", "XQQ2DEF,DAN,DTOWN"};
    for (const char* typed : {"qq1abc", "xqq2def"}) {  // its own call, another stored call
        Scenario s;
        s.stationFile(stored);
        s.start().alt('N').type("E").type("1abc").enter().type("C").type(typed).enter();
        std::string message = UpperCase(typed) + " ALREADY EXISTS!";
        EXPECT_EQ(Paused(s, 12, 28, static_cast<int>(message.size())), message);
        EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
        EXPECT_EQ(ListedCalls(s), (std::vector<std::string>{"QQ1ABC", "XQQ2DEF"}));
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), Lines(stored));
    }
    // The end of a stored call is not that call: QQ2DEF is taken although XQQ2DEF is stored.
    Scenario s;
    s.stationFile(stored);
    s.start().alt('N').type("E").type("1abc").enter().type("C").type("qq2def").enter();
    s.expectRow(8, 35, "C = QQ2DEF ");
    s.expectRow(14, 30, "IS THE ABOVE CORRECT (Y/N)?");
    s.type("Y");
    EXPECT_TRUE(OnMainScreen(s));
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), Lines({"QQ2DEF,ANNA,ATOWN", "XQQ2DEF,DAN,DTOWN"}));
}

TEST(EditStation, YEnterAndEscapeConfirmAndRewriteTheFile) {
    for (const std::string& yes : {std::string("y"), kEnter, kEscape}) {
        Scenario s;
        s.stationFile(NumberedStations(3));
        s.start().alt('N').type("E").type("2abc").enter().type("Q").type("new town").enter();
        s.expectRow(12, 35, "Q = NEW TOWN");
        s.takeSounds();
        s.type("?");  // not an answer: asked again
        EXPECT_EQ(s.takeSounds(), kWarningBeep);
        s.key(yes);
        EXPECT_TRUE(OnMainScreen(s));
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT"),
                  Lines({"QQ1ABC,NAME1,TOWN1", "QQ2ABC,NAME2,NEW TOWN", "QQ3ABC,NAME3,TOWN3"}));
    }
}

TEST(EditStation, AnsweringNKeepsTheChangeInMemoryOnly) {
    const std::vector<std::string> stored = NumberedStations(3);
    Scenario s;
    s.stationFile(stored);
    s.start().alt('N').type("E").type("2abc").enter();
    s.takeSounds();
    s.type("N");
    s.expectRow(10, 35, "N = " + std::string(20, ' '));
    s.type("nora").enter();
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.expectRow(10, 35, "N = NORA");
    s.expectRow(14, 30, "IS THE ABOVE CORRECT (Y/N)?");
    s.expectRow(16, 19, std::string(50, ' '));  // no field menu while it asks
    s.type("N");
    s.expectRow(16, 19, "WHICH FIELD DO YOU WISH TO CHANGE (C/N/Q)?");
    s.expectRow(14, 30, std::string(27, ' '));
    s.enter();
    EXPECT_TRUE(OnMenu(s));
    s.type("R");
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), Lines(stored));
    s.alt('V').type("A");
    s.expectRow(6, 35, "NORA ");
    s.escape();

    // An empty name keeps the old one but still asks; the next confirmed change takes both.
    s.alt('N').type("E").type("3abc").enter().type("N").enter();
    s.expectRow(10, 35, "N = NAME3");
    s.expectRow(14, 30, "IS THE ABOVE CORRECT (Y/N)?");
    s.type("Y");
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"),
              Lines({"QQ1ABC,NAME1,TOWN1", "QQ2ABC,NORA,TOWN2", "QQ3ABC,NAME3,TOWN3"}));
}

TEST(EditStation, ACallNotOnFileLeadsToTheMainScreen) {
    Scenario s;
    s.stationFile(NumberedStations(2));
    s.start().alt('N').type("E");
    s.takeSounds();
    s.type("xyz").enter();
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    EXPECT_EQ(Paused(s, 20, 27, 25), "THAT CALL IS NOT ON FILE.");
    EXPECT_EQ(s.pauseScreen().cells[19][26].fg, kLightCyan);
    EXPECT_EQ(s.device.clock.sleeps.back(), 3);
    EXPECT_TRUE(OnMainScreen(s));
}

// ---- Deleting ------------------------------------------------------------------------------

TEST(DeleteStation, TheRecordsAfterTheDeletedOneCloseUp) {
    std::vector<std::string> stored = NumberedStations(10);
    Scenario s;
    s.stationFile(stored);
    s.start().alt('N').type("D");
    s.expectRow(5, 12, "THIS ROUTINE WILL DELETE AN ENTRY FROM THE NET-LOG.DAT FILE");
    s.expectRow(12, 20, "WHAT CALL WOULD YOU LIKE DELETED? ");
    s.type("q7abc").enter();
    s.expectRow(16, 18, "QQ7ABC, NAME7 IN TOWN7 WILL BE DELETED!");
    s.expectColour(16, 18, kLightCyan, kRed);
    s.expectRow(18, 20, "ARE YOU SURE YOU WANT TO DO THAT (Y/N)?");
    s.expectColour(18, 20, kYellow, kRed);
    s.takeSounds();
    s.type("X");
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.type("N");  // nothing deleted
    EXPECT_TRUE(OnMenu(s));
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), Lines(stored));

    s.type("D").type("7abc").enter().type("y");
    EXPECT_TRUE(OnMenu(s));
    stored.erase(stored.begin() + 6);
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), Lines(stored));
    s.type("R");
    EXPECT_EQ(ListedCalls(s),
              (std::vector<std::string>{"QQ1ABC", "QQ2ABC", "QQ3ABC", "QQ4ABC", "QQ5ABC", "QQ6ABC",
                                        "QQ8ABC", "QQ9ABC", "QQ10ABC"}));
}

TEST(DeleteStation, ACallNotOnFileLeadsToTheMainScreen) {
    Scenario s;
    s.stationFile(NumberedStations(2));
    s.start().alt('N').type("D");
    s.takeSounds();
    s.type("zz9z").enter();
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    EXPECT_EQ(Paused(s, 16, 18, 43), "  ZZ9Z IS NOT PART OF THE NET-LOG.DAT FILE!");
    EXPECT_TRUE(OnMainScreen(s));
    s.alt('N').type("D").enter();  // an empty reply: the menu
    EXPECT_TRUE(OnMenu(s));
}

TEST(DeleteStation, DeletingTheLastRecordLeavesNothingToEdit) {
    Scenario s;
    s.stationFile({"QQ1ABC,ANNA,ATOWN"});
    s.start().alt('N').type("D").type("abc").enter().type("Y");
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), "");
    EXPECT_EQ(Paused(s, 12, 25, 29), "THERE ARE NO ENTRIES TO EDIT!");
    // The main screen is back on its own background, not the menu's.
    EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
    s.expectColour(3, 22, kCyan, kBlue);
    s.alt('V');
    EXPECT_EQ(Paused(s, 12, 25, 29), "THERE ARE NO ENTRIES TO VIEW!");
}

// ---- A disk that fails during the rewrite ------------------------------------------------

TEST(StationEditorRewrite, AFailureAtAnyByteLeavesTheFileWhole) {
    const std::vector<std::string> stored = NumberedStations(4);
    const std::string before = Lines(stored);
    // Each change up to the key that confirms it.
    const std::vector<std::function<void(Scenario&)>> changes = {
        [](Scenario& s) { s.alt('N').type("A").type("qq9new").enter().type("n").enter().enter(); },
        [](Scenario& s) { s.alt('N').type("E").type("2abc").enter().type("N").type("x").enter(); },
        [](Scenario& s) { s.alt('N').type("D").type("3abc").enter(); },
    };
    for (size_t change = 0; change < changes.size(); ++change) {
        for (long long failAt : {0LL, 1LL, 19LL, 40LL, 59LL}) {
            Scenario s;
            s.stationFile(stored);
            s.start();
            changes[change](s);
            InjectWriteFailure(failAt, EIO);
            s.type("Y");
            InjectWriteFailure(-1, 0);
            EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), before) << change << " at " << failAt;
            ASSERT_FALSE(s.device.pauseScreens.empty());
            EXPECT_EQ(RowOf(s.pauseScreen(), 14).substr(19, 27), "ERROR # 57 at MARKER # 230 ");
            // The new start reads the file that was kept.
            s.passTitle();
            EXPECT_EQ(ListedCalls(s),
                      (std::vector<std::string>{"QQ1ABC", "QQ2ABC", "QQ3ABC", "QQ4ABC"}));
        }
    }
}

}  // namespace
