// Alt-V, the station file viewer: its menu, the call, name and QTH searches with their page
// rules, and the A listing with its record numbers, PgUp and PgDn.
#include <gtest/gtest.h>

#include "harness/scenario.h"
#include "services/console_services.h"

namespace {

// Simulated keystrokes drive the viewer, and the tests check the 80-column screen, the sounds and
// the timed messages that result. A test writes a station file, starts the program, opens the
// viewer with Alt-V and picks a menu letter, so a screen check sees what all the keys before it
// have left. The row builders give the exact text of a record, and the Expect helpers compare
// whole pages with it. Tests that check sounds call takeSounds() first, because it hands over
// everything heard since the last call.
constexpr int kCyan = 3, kLightCyan = 11, kYellow = 14, kBlue = 1;
// Heard when a one-page listing opens, when PgDn reaches the last page and when PgUp returns to
// the first. Opening a longer listing or landing on a middle page is silent.
const std::vector<SoundMade> kSingleBeep = {{2000, 1}};

// A search row: call at column 10, name at 35, location at 55.
std::string TableRow(const std::string& call, const std::string& name, const std::string& qth) {
    // Nine blanks put the call at column 10, and each resize pads to just before the next field. A
    // resize also cuts, so a call over 25 characters or a name over 20 would lose its tail.
    std::string row = std::string(9, ' ') + call;
    row.resize(34, ' ');
    row += name;
    row.resize(54, ' ');
    row += qth;
    row.resize(80, ' ');
    return row;
}

// A row of the A listing for record r of NumberedStations.
std::string ListingRow(int r) {
    // The number is right-aligned in six columns: 16 gets four blanks and ends in column 6. Keep r
    // to six digits at most, since the unsigned subtraction below would wrap for a seventh.
    std::string k = std::to_string(r);
    std::string row = std::string(6 - k.size(), ' ') + k;
    row.resize(9, ' ');
    row += "QQ" + k + "ABC";
    row.resize(34, ' ');
    row += "NAME" + k;
    row.resize(54, ' ');
    row += "TOWN" + k;
    row.resize(80, ' ');
    return row;
}

std::string Blank() { return std::string(80, ' '); }

void ExpectHeading(Scenario& s) {
    // NAME and LOCATION stand over their fields at columns 35 and 55, but CALL begins at column
    // 11, one to the right of the calls below it.
    s.expectRow(
        2, 1, "          CALL" + std::string(20, ' ') + "NAME" + std::string(16, ' ') + "LOCATION");
    s.expectRow(3, 1, "  " + std::string(75, '=') + "   ");
    s.expectColour(2, 11, kLightCyan, kBlue);
}

// The listing page of records first to last, nothing below it but the hints on row 23.
void ExpectListingPage(Scenario& s, int first, int last) {
    ExpectHeading(s);
    // The first record of a page is on row 5, whatever its number: with first 31, record 40 is
    // expected on row 14.
    for (int r = first; r <= last; ++r) EXPECT_EQ(s.row(5 + r - first), ListingRow(r)) << r;
    // Rows left over from a fuller page would show here. A page with record 16 alone needs rows 6
    // to 22 blank, a full page of fifteen only rows 20 to 22.
    for (int row = 5 + last - first + 1; row <= 22; ++row) EXPECT_EQ(s.row(row), Blank()) << row;
}

// The message of the last wait, at row 12 from column 20, for its three seconds.
void ExpectNoMatch(Scenario& s, const std::string& message) {
    // The assertion leaves this helper before pauseScreen() and back() are asked for a pause that
    // never happened.
    ASSERT_FALSE(s.device.pauseScreens.empty());
    const ScreenBuffer& shown = s.pauseScreen();
    // The blanks before and after fill the row to 80 columns, so nothing else may stand beside the
    // message. It has to fit in 61 characters.
    EXPECT_EQ(RowOf(shown, 12),
              std::string(19, ' ') + message + std::string(61 - message.size(), ' '));
    // Cells count from zero, screen rows and columns from one: this is row 12, column 20.
    EXPECT_EQ(shown.cells[11][19].fg, kYellow);
    EXPECT_EQ(s.device.clock.sleeps.back(), 3);
}

// The underscore right after the question is the cursor mark, so this holds only while no call has
// been typed.
bool OnMainScreen(Scenario& s) { return s.text(10, 24, 13) == "ENTER CALL? _"; }

// ---- The menu ------------------------------------------------------------------------------

TEST(StationViewer, AnEmptyFileHasNothingToView) {
    Scenario s;
    s.stationFile({});
    s.start();
    // Counted before the key is pressed, so that pauses made while starting do not pass for the
    // message.
    size_t pauses = s.device.pauseScreens.size();
    s.alt('V');
    ASSERT_EQ(s.device.pauseScreens.size(), pauses + 1);
    const ScreenBuffer& shown = s.pauseScreen();
    EXPECT_EQ(RowOf(shown, 12).substr(24, 29), "THERE ARE NO ENTRIES TO VIEW!");
    EXPECT_EQ(shown.cells[11][24].fg, kYellow);
    EXPECT_EQ(s.device.clock.sleeps.back(), 3);
    EXPECT_TRUE(OnMainScreen(s));
}

TEST(StationViewer, TheMenuTakesItsLettersAndBeepsAtAnythingElse) {
    Scenario s;
    s.stationFile(NumberedStations(3));
    s.start().alt('V');
    const struct {
        int row, column;
        const char* text;
        int colour;
    } pieces[] = {
        {6, 20, "SELECT BY:-", kCyan},
        {8, 30, "C)ALL", kCyan},
        {9, 30, "N)AME", kCyan},
        {10, 30, "Q)TH", kCyan},
        {11, 30, "A)LL", kCyan},
        {12, 30, "R)ETURN TO PROGRAM", kCyan},
        {14, 30, "(C/N/Q/A/R)? ", kYellow},
    };
    for (const auto& piece : pieces) {
        s.expectRow(piece.row, piece.column, piece.text);
        s.expectColour(piece.row, piece.column, piece.colour, kBlue);
    }
    // Drops what was heard so far, so that each wrong key below answers for its own beep alone.
    s.takeSounds();
    for (const std::string& wrong : {std::string("X"), ExtendedKey(kF1), ExtendedKey(kPgDn)}) {
        s.key(wrong);
        EXPECT_EQ(s.takeSounds(), kWarningBeep);
        s.expectRow(14, 30, "(C/N/Q/A/R)? ");
    }
    // Enter and Escape leave just as R does, in either case of the letter. The viewer is opened
    // again at the end of each round for the next key.
    for (const std::string& leave : {std::string("r"), kEnter, kEscape}) {
        s.key(leave);
        EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
        s.alt('V');
    }
}

// ---- Searches ------------------------------------------------------------------------------

TEST(StationViewer, ACallSearchListsEveryCallEndingWithTheKey) {
    Scenario s;
    // The calls are deliberately unsorted, and only QQ1XYZ lacks the ending. The matches must come
    // in file order, with no gap where that record was passed over.
    s.stationFile({"QQ3ABC,ANNA,ATOWN", "QQ1XYZ,BOB,BTOWN", "QR3ABC,CARL,CTOWN",
                   "QQ1ABC,DORA,DTOWN", "XQQ1ABC,EVA,ETOWN"});
    s.start().alt('V').type("c");
    s.expectRow(10, 20, "WHAT CALL DO YOU WISH TO SEARCH ON? ");
    s.type("abc").enter();
    ExpectHeading(s);
    EXPECT_EQ(s.row(5), TableRow("QQ3ABC", "ANNA", "ATOWN"));
    EXPECT_EQ(s.row(6), TableRow("QR3ABC", "CARL", "CTOWN"));
    EXPECT_EQ(s.row(7), TableRow("QQ1ABC", "DORA", "DTOWN"));
    EXPECT_EQ(s.row(8), TableRow("XQQ1ABC", "EVA", "ETOWN"));
    EXPECT_EQ(s.row(9), Blank());
    s.expectColour(5, 10, kLightCyan, kBlue);
    s.expectRow(22, 17, "HIT ANY KEY TO RETURN TO THE SCRATCH PAD!");
    s.expectColour(22, 17, kYellow, kBlue);
    s.type("x");
    EXPECT_TRUE(OnMainScreen(s));

    // A whole call also lists the longer calls that end with it.
    s.alt('V').type("C").type("qq1abc").enter();
    EXPECT_EQ(s.row(5), TableRow("QQ1ABC", "DORA", "DTOWN"));
    EXPECT_EQ(s.row(6), TableRow("XQQ1ABC", "EVA", "ETOWN"));
    EXPECT_EQ(s.row(7), Blank());
}

TEST(StationViewer, ACallSearchWithMoreMatchesThanRowsPausesAfterSeventeen) {
    // Seventeen fit on rows 5 to 21 above the closing prompt, as one screen.
    {
        // The inner block ends this session before the next one is set up.
        Scenario s;
        s.stationFile(NumberedStations(17));
        s.start().alt('V').type("C").type("ABC").enter();
        EXPECT_EQ(s.row(21), TableRow("QQ17ABC", "NAME17", "TOWN17"));
        s.expectRow(22, 17, "HIT ANY KEY TO RETURN TO THE SCRATCH PAD!");
    }
    // Forty matches make pages of 17, 17 and 6: records 1 to 17, 18 to 34 and 35 to 40.
    Scenario s;
    s.stationFile(NumberedStations(40));
    s.start().alt('V').type("C").type("ABC").enter();
    for (int r = 1; r <= 17; ++r)
        EXPECT_EQ(s.row(4 + r), TableRow("QQ" + std::to_string(r) + "ABC",
                                         "NAME" + std::to_string(r), "TOWN" + std::to_string(r)));
    // Checked from column 1, because the closing prompt would start at column 17 and must not show
    // before the last page.
    s.expectRow(22, 1, std::string(21, ' ') + "HIT ANY KEY FOR MORE! (ESC TO ABORT)");
    s.expectColour(22, 22, kYellow, kBlue);
    EXPECT_EQ(s.row(23), Blank());
    s.type("x");
    ExpectHeading(s);
    EXPECT_EQ(s.row(5), TableRow("QQ18ABC", "NAME18", "TOWN18"));
    EXPECT_EQ(s.row(21), TableRow("QQ34ABC", "NAME34", "TOWN34"));
    s.type("x");
    EXPECT_EQ(s.row(5), TableRow("QQ35ABC", "NAME35", "TOWN35"));
    EXPECT_EQ(s.row(10), TableRow("QQ40ABC", "NAME40", "TOWN40"));
    EXPECT_EQ(s.row(11), Blank());
    // With only six rows on it, the last page goes straight to the closing prompt.
    s.expectRow(22, 17, "HIT ANY KEY TO RETURN TO THE SCRATCH PAD!");
    s.type("x");
    EXPECT_TRUE(OnMainScreen(s));

    // Escape at the pause leaves the viewer at once.
    s.alt('V').type("C").type("ABC").enter().escape();
    EXPECT_TRUE(OnMainScreen(s));
}

TEST(StationViewer, ANameSearchAlwaysPausesAfterTheLastRecord) {
    Scenario s;
    s.stationFile(
        {"QQ1ABC,JOHN,ATOWN", "QQ2ABC,john,BTOWN", "QQ3ABC,JOE,CTOWN", "QQ4ABC,ANNA,DTOWN"});
    s.start().alt('V').type("N");
    s.expectRow(10, 20, "WHAT NAME DO YOU WISH TO SEARCH ON? ");
    s.type("jo").enter();
    // Only the key is upper-cased: the name stored in small letters is not found.
    EXPECT_EQ(s.row(5), TableRow("QQ1ABC", "JOHN", "ATOWN"));
    EXPECT_EQ(s.row(6), TableRow("QQ3ABC", "JOE", "CTOWN"));
    EXPECT_EQ(s.row(7), Blank());
    // Two matches leave most of the page free, yet the pause comes, unlike in a call search.
    s.expectRow(22, 22, "HIT ANY KEY FOR MORE! (ESC TO ABORT)");
    s.type("x");
    // The closing prompt stands on a page of its own.
    ExpectHeading(s);
    for (int row = 5; row <= 21; ++row) EXPECT_EQ(s.row(row), Blank()) << row;
    s.expectRow(22, 17, "HIT ANY KEY TO RETURN TO THE SCRATCH PAD!");
    s.type("x");
    EXPECT_TRUE(OnMainScreen(s));
}

TEST(StationViewer, NoMatchIsQuotedAsTypedAndLeadsBackToTheMenu) {
    Scenario s;
    s.stationFile(NumberedStations(3));
    s.start().alt('V').type("N").type("jx").enter();
    // The name search pauses first, with the heading alone.
    ExpectHeading(s);
    s.expectRow(22, 22, "HIT ANY KEY FOR MORE! (ESC TO ABORT)");
    // Taken while the prompt waits for a key, so the message is the one pause that may be added.
    size_t pauses = s.device.pauseScreens.size();
    s.type("x");
    ASSERT_EQ(s.device.pauseScreens.size(), pauses + 1);
    // The small letters come back as typed, although the search itself runs on the upper-cased
    // key.
    ExpectNoMatch(s, "THERE IS NO MATCH FOR \"jx\"....");
    s.expectRow(6, 20, "SELECT BY:-");

    // The QTH and call searches go there at once; an empty reply goes straight back.
    s.type("Q").type("Nowhere").enter();
    ExpectNoMatch(s, "THERE IS NO MATCH FOR \"Nowhere\"....");
    s.expectRow(6, 20, "SELECT BY:-");
    s.type("Q");
    s.expectRow(10, 20, "WHAT QTH DO YOU WISH TO SEARCH ON? ");
    s.enter();
    s.expectRow(6, 20, "SELECT BY:-");

    // Escape at a pause does not carry over: the next search that finds nothing says so.
    s.type("N").type("NAME").enter().escape();
    EXPECT_TRUE(OnMainScreen(s));
    s.alt('V').type("C").type("ZZZ").enter();
    ExpectNoMatch(s, "THERE IS NO MATCH FOR \"ZZZ\"....");
}

TEST(StationViewer, AQthSearchPausesAtFifteenRowsOnly) {
    // Eighteen matches: a pause after the fifteenth, then three rows under the closing prompt.
    Scenario s;
    s.stationFile(NumberedStations(18));
    s.start().alt('V').type("Q").type("town").enter();
    // Fifteen rows from row 5 end on row 19, two fewer than a page of the call search holds.
    EXPECT_EQ(s.row(19), TableRow("QQ15ABC", "NAME15", "TOWN15"));
    s.expectRow(22, 22, "HIT ANY KEY FOR MORE! (ESC TO ABORT)");
    s.type("x");
    EXPECT_EQ(s.row(5), TableRow("QQ16ABC", "NAME16", "TOWN16"));
    EXPECT_EQ(s.row(7), TableRow("QQ18ABC", "NAME18", "TOWN18"));
    s.expectRow(22, 17, "HIT ANY KEY TO RETURN TO THE SCRATCH PAD!");
}

// ---- The A listing -------------------------------------------------------------------------

TEST(StationListing, FifteenRecordsAreOnePage) {
    Scenario s;
    // The largest file that still fits on one page; one more record brings the page hints and a
    // second page.
    s.stationFile(NumberedStations(15));
    s.start().alt('V');
    s.takeSounds();
    s.type("a");
    EXPECT_EQ(s.takeSounds(), kSingleBeep);
    ExpectListingPage(s, 1, 15);
    // The whole row is compared, so a hint for PgUp or PgDn on a single page would fail.
    EXPECT_EQ(s.row(23), std::string(27, ' ') + "-   \"ESC\" FOR MENU    -" + std::string(30, ' '));
    s.expectColour(23, 28, kYellow, kBlue);
    s.pgUp();
    EXPECT_EQ(s.takeSounds(), kErrorBeep);
    s.pgDn();
    EXPECT_EQ(s.takeSounds(), kErrorBeep);
    s.type("x");
    EXPECT_EQ(s.takeSounds(), kErrorBeep);
    // None of the three refused keys may have moved or redrawn anything differently.
    ExpectListingPage(s, 1, 15);
    s.escape();
    EXPECT_TRUE(OnMainScreen(s));
}

TEST(StationListing, SixteenRecordsAreTwoPages) {
    Scenario s;
    s.stationFile(NumberedStations(16));
    s.start().alt('V');
    s.takeSounds();
    s.type("A");
    // No beep here, since another page follows.
    EXPECT_TRUE(s.takeSounds().empty());
    ExpectListingPage(s, 1, 15);
    s.expectRow(23, 1,
                "   FIRST PAGE OF DATA      -   \"ESC\" FOR MENU    -\"PgDn\" FOR NEXT PAGE");
    // The label that says there is nothing further this way blinks; hints that name a working key
    // are steady.
    s.expectColour(23, 3, kYellow + kBlink, kBlue);
    s.expectColour(23, 28, kYellow, kBlue);
    s.expectColour(23, 51, kYellow, kBlue);
    s.pgUp();  // the first page of several has no page before it
    EXPECT_EQ(s.takeSounds(), kErrorBeep);

    s.pgDn();
    EXPECT_EQ(s.takeSounds(), kSingleBeep);
    // The page before was full, so this also proves that its other fourteen rows were wiped.
    ExpectListingPage(s, 16, 16);
    s.expectRow(23, 1, "  \"PgUp\" FOR PREVIOUS PAGE -   \"ESC\" FOR MENU    -    END OF DATA");
    s.expectColour(23, 3, kYellow, kBlue);
    s.expectColour(23, 55, kYellow + kBlink, kBlue);
    s.pgDn();
    EXPECT_EQ(s.takeSounds(), kErrorBeep);

    s.pgUp();
    EXPECT_EQ(s.takeSounds(), kSingleBeep);
    ExpectListingPage(s, 1, 15);
}

TEST(StationListing, PgUpLandsOnThePageBefore) {
    Scenario s;
    s.stationFile(NumberedStations(40));
    // Pages hold records 1 to 15, 16 to 30 and 31 to 40, so two PgDn reach the short last page.
    // Going back must land on 16, not fifteen records before the end.
    s.start().alt('V').type("A").pgDn().pgDn();
    ExpectListingPage(s, 31, 40);
    s.takeSounds();
    s.pgUp();
    EXPECT_TRUE(s.takeSounds().empty());
    ExpectListingPage(s, 16, 30);
    // A middle page offers both directions, and neither hint blinks.
    s.expectRow(23, 1,
                "  \"PgUp\" FOR PREVIOUS PAGE -   \"ESC\" FOR MENU    -\"PgDn\" FOR NEXT PAGE");
    s.pgUp();
    EXPECT_EQ(s.takeSounds(), kSingleBeep);
    ExpectListingPage(s, 1, 15);
    s.escape();
    EXPECT_TRUE(OnMainScreen(s));
}

TEST(StationListing, RecordNumbersOfAnyLengthEndInColumnSix) {
    Scenario s;
    // 100005 is 6667 full pages of fifteen, and the last of them crosses from five-digit to
    // six-digit numbers.
    s.stationFile(NumberedStations(100005));
    s.start().alt('V').type("A");
    EXPECT_EQ(s.text(5, 1, 10), "     1   Q");
    // Page 1 is already shown, so 6666 presses reach page 6667, which starts at record 99991.
    for (int page = 1; page < 6667; ++page) s.pgDn();
    ExpectListingPage(s, 99991, 100005);
    EXPECT_EQ(s.text(5, 1, 10), " 99991   Q");
    // Record 100000 is the tenth on its page, hence row 14. Six digits use up the leading blanks
    // while the call stays at column 10.
    EXPECT_EQ(s.text(14, 1, 10), "100000   Q");
    s.takeSounds();
    s.pgDn();  // the last page
    EXPECT_EQ(s.takeSounds(), kErrorBeep);
    s.pgUp();
    ExpectListingPage(s, 99976, 99990);
}

}  // namespace
