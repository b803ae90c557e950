// NET-LOG.DAT that cannot be written for a reason the operator can mend (no permission, a
// read-only disk, a disk or quota that is full): the net goes on. A new station is checked
// in and kept in memory until a write of the file succeeds; the station tools' changes are
// refused with nothing changed; the sorts are left undone; the quit says what it could not
// save. Any other failure is reported as ever.
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "harness/checkins.h"
#include "harness/scenario.h"
#include "services/console_services.h"
#include "stations/station_format.h"

namespace {

constexpr int kBlack = 0, kBlue = 1, kCyan = 3, kRed = 4, kGrey = 7, kYellow = 14;

// Out of call order, so that a sort shows.
const std::vector<std::string> kStored = {"QQ3ABC,CARL,EASTTOWN", "QQ1ABC,ANNA,NORTHTOWN",
                                          "QQ4ABC,DORA,WESTTOWN", "QQ2ABC,BERT,SOUTHTOWN"};

std::string Lines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

const std::string kStoredLines = Lines(kStored);

// An injected failure that a test left unused must not fail the next test's writes.
class UnwritableStationFile : public ::testing::Test {
protected:
    void TearDown() override { InjectWriteFailure(-1, 0); }
};

void StartNet(Scenario& s, int sortOnQuit = 0) {
    s.stationFile(kStored);
    s.writeFile("NET.CFG", " 1 \r\n 1 \r\n 0 \r\n 0 \r\n " + std::to_string(sortOnQuit) + " \r\n");
    s.start();
    s.takeSounds();
}

// A new station up to the Enter after its QTH, where it is saved or not.
void NewStationUpToItsQth(Scenario& s, const std::string& call, const std::string& name,
                          const std::string& qth) {
    s.type(call).enter().enter().enter().type(name).enter().type(qth).enter();
}

// A new station checked in while the file cannot take it.
void CheckInUnsaved(Scenario& s, const std::string& call, const std::string& name,
                    const std::string& qth, int errnum = EACCES) {
    InjectWriteFailure(0, errnum);
    CheckInNew(s, call, name, qth);
    s.takeSounds();
}

// The three-second notice of the last pause, on row 12 from column, on the background of its
// screen.
void ExpectNotice(Scenario& s, int column, const std::string& text, int background = kBlue) {
    EXPECT_EQ(PausedText(s, 12, column, Len(text)), text);
    const Cell& first = s.pauseScreen().cells[11][column - 1];
    EXPECT_EQ(first.fg, kYellow);
    EXPECT_EQ(first.bg, background);
    EXPECT_EQ(s.device.clock.sleeps.back(), 3);
    EXPECT_EQ(s.takeSounds(), kErrorBeep);
}

bool OnMainScreen(const Scenario& s) { return s.text(1, 3, 19) == "MENU - (Alt Keys - "; }

// A line of the journal of that kind, whose fields after its moment are these.
bool JournalHas(const std::string& journal, const std::string& kind, const std::string& fields) {
    std::istringstream lines(journal);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(kind + "\t") && line.find("\t" + fields + "\t") != std::string::npos)
            return true;
    return false;
}

// ---- New stations ----------------------------------------------------------------------------

TEST_F(UnwritableStationFile, ANewStationIsCheckedInAndSavedWithTheNextWriteThatSucceeds) {
    const struct {
        int errnum;
        long long afterBytes;  // an append cut back part-way
        std::string reason;
    } failures[] = {
        {EACCES, 0, "PERMISSION DENIED"},
        {EROFS, 0, "PERMISSION DENIED"},
        {ENOSPC, 9, "THE DISK IS FULL"},
        {EDQUOT, 16, "THE DISK IS FULL"},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.reason);
        Scenario s;
        StartNet(s);
        InjectWriteFailure(failure.afterBytes, failure.errnum);
        NewStationUpToItsQth(s, "QQ7NEW", "dan", "lake");
        ExpectNotice(s, 14, "QQ7NEW IS NOT SAVED IN NET-LOG.DAT: " + failure.reason);
        // The check-in goes on to its traffic as any other, the notice gone.
        s.expectRow(2, 25, "QQ7NEW, DAN IN LAKE");
        s.expectRow(8, 20, "WHAT IS THE TRAFFIC? (IF NONE - PRESS ENTER)");
        EXPECT_EQ(s.row(12), std::string(80, ' '));
        s.type("qtc").enter().enter();
        EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
        s.expectRow(23, 35, "YOUR COUNT:  1 ");
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), kStoredLines);
        EXPECT_TRUE(JournalHas(s.fileBytes("NET.JNL"), "NEW-STATION", "QQ7NEW\tDAN\tLAKE"));
        // The look-ups find it in memory.
        s.f1().type("7new").enter();
        s.expectRow(9, 25, "QQ7NEW IS DAN IN LAKE");
        s.type(" ");

        // Still unwritable: the second waits behind the first.
        InjectWriteFailure(0, failure.errnum);
        NewStationUpToItsQth(s, "QQ8NEW", "eve", "hill");
        ExpectNotice(s, 14, "QQ8NEW IS NOT SAVED IN NET-LOG.DAT: " + failure.reason);
        s.enter();
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), kStoredLines);

        // Mended: the third station's append takes all three, in the order they checked in,
        // and the fourth's only its own line.
        const size_t pauses = s.device.pauseScreens.size();
        CheckInNew(s, "QQ9NEW", "fay", "dale");
        EXPECT_EQ(s.device.pauseScreens.size(), pauses) << "a notice for a station saved";
        const std::string saved =
            kStoredLines + Lines({"QQ7NEW,DAN,LAKE", "QQ8NEW,EVE,HILL", "QQ9NEW,FAY,DALE"});
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), saved);
        CheckInNew(s, "QQ6NEW", "gus", "glen");
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), saved + "QQ6NEW,GUS,GLEN\r\n");

        s.alt('L');
        s.expectRow(5, 10, "QQ7NEW    DAN            LAKE");
        s.expectRow(5, 55, "QTC");
        s.expectRow(6, 10, "QQ8NEW    EVE            HILL");
        s.expectRow(7, 10, "QQ9NEW");
        s.expectRow(8, 10, "QQ6NEW");
    }
}

// NET-LOG.DAT changed by another program while a station waits: the copy read again keeps it.
TEST_F(UnwritableStationFile, AStationNotSavedOutlivesAChangeByAnotherProgram) {
    Scenario s;
    StartNet(s);
    CheckInUnsaved(s, "QQ7NEW", "dan", "lake");
    ASSERT_EQ(std::system("printf 'QQ5ABC,ED,UPTOWN\\r\\n' >> NET-LOG.DAT"), 0);
    s.f1().type("new").enter();
    s.expectRow(9, 25, "QQ7NEW IS DAN IN LAKE");
    s.type(" ");
    CheckInKnown(s, "5ABC");
    s.expectRow(23, 35, "YOUR COUNT:  2 ");
    CheckInNew(s, "QQ8NEW", "eve", "hill");
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"),
              kStoredLines + Lines({"QQ5ABC,ED,UPTOWN", "QQ7NEW,DAN,LAKE", "QQ8NEW,EVE,HILL"}));
}

// An input/output error is no trouble the operator can mend: the report and the new start,
// as ever. The stations that waited are the journal's only after it.
TEST_F(UnwritableStationFile, AnInputOutputErrorIsReportedAsEver) {
    Scenario s;
    StartNet(s);
    CheckInUnsaved(s, "QQ7NEW", "dan", "lake");
    InjectWriteFailure(0, EIO);
    NewStationUpToItsQth(s, "QQ8NEW", "eve", "hill");
    EXPECT_EQ(PausedText(s, 14, 20, 26), "ERROR # 57 at MARKER # 220");
    EXPECT_EQ(PausedText(s, 15, 20, 52), "NET-LOG.DAT COULD NOT BE WRITTEN: INPUT/OUTPUT ERROR");
    s.expectRow(8, 29, "Tallyrig Program");
    s.passTitle().continueNet('Y');
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), kStoredLines);
    // The call waits in its batch and is saved now; the file, read afresh, does not know the
    // station that waited before the new start.
    s.enter().enter().type("eve").enter().type("hill").enter().enter();
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), kStoredLines + "QQ8NEW,EVE,HILL\r\n");
    s.type("QQ7NEW").enter().enter().enter();
    s.expectRow(8, 22, "WHAT IS THE NAME?");
}

// ---- The station tools -------------------------------------------------------------------------

TEST_F(UnwritableStationFile, AnAltNChangeIsRefusedWithNothingChanged) {
    const struct {
        const char* change;
        std::function<void(Scenario&)> upToItsConfirmation;
        int errnum;
        std::string reason;
    } changes[] = {
        {"add",
         [](Scenario& s) {
             s.alt('N').type("A").type("qq9new").enter().type("ned").enter().type("x").enter();
         },
         EACCES, "PERMISSION DENIED"},
        {"edit",
         [](Scenario& s) { s.alt('N').type("E").type("2abc").enter().type("N").type("x").enter(); },
         ENOSPC, "THE DISK IS FULL"},
        {"delete", [](Scenario& s) { s.alt('N').type("D").type("3abc").enter(); }, EROFS,
         "PERMISSION DENIED"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.change);
        Scenario s;
        StartNet(s);
        change.upToItsConfirmation(s);
        s.takeSounds();
        InjectWriteFailure(0, change.errnum);
        s.type("Y");
        // On the station editor's border colour.
        ExpectNotice(s, 6,
                     "NET-LOG.DAT COULD NOT BE WRITTEN: " + change.reason + " - NOTHING CHANGED!",
                     kRed);
        EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
        s.expectColour(3, 22, kCyan, kBlue);
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), kStoredLines);
        // The copy in memory is the file's: the next rewrite holds only its own change.
        s.alt('N').type("E").type("4abc").enter().type("N").type("dot").enter().type("Y");
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT"),
                  Lines({"QQ3ABC,CARL,EASTTOWN", "QQ1ABC,ANNA,NORTHTOWN", "QQ4ABC,DOT,WESTTOWN",
                         "QQ2ABC,BERT,SOUTHTOWN"}));
    }
}

// Alt-S makes no order that could not reach the disk; an Alt-N change that can be written
// takes the stations that waited, and they are not appended again.
TEST_F(UnwritableStationFile, AltSIsLeftUndoneAndAnAltNChangeSavesTheStationsThatWaited) {
    Scenario s;
    StartNet(s);
    CheckInUnsaved(s, "QQ7NEW", "dan", "lake", ENOSPC);
    s.alt('S');
    ExpectNotice(s, 19, "NET-LOG.DAT IS NOT SORTED: THE DISK IS FULL");
    EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
    EXPECT_EQ(s.fileBytes("NET.JNL").find("\nSORTED\t"), std::string::npos);

    s.alt('N').type("E").type("1abc").enter().type("N").type("ann").enter().type("Y");
    const std::string rewritten =
        Lines({"QQ3ABC,CARL,EASTTOWN", "QQ1ABC,ANN,NORTHTOWN", "QQ4ABC,DORA,WESTTOWN",
               "QQ2ABC,BERT,SOUTHTOWN", "QQ7NEW,DAN,LAKE"});
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), rewritten);
    CheckInNew(s, "QQ8NEW", "eve", "hill");
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), rewritten + "QQ8NEW,EVE,HILL\r\n");
}

// ---- The quit --------------------------------------------------------------------------------

TEST_F(UnwritableStationFile, TheQuitSaysWhatItCouldNotSaveAndEndsWell) {
    const StationRecord stations[] = {{"QQ7NEW", "DAN", "LAKE"}, {"QQ8NEW", "EVE", "HILL"}};
    const std::string unsavedLines = Lines({"QQ7NEW,DAN,LAKE", "QQ8NEW,EVE,HILL"});
    const struct {
        const char* what;
        int sortOnQuit;
        size_t unsaved;
        int failuresAtQuit;  // of the writes the quit makes, one after the other
        std::vector<std::string> notices;
        std::string fileAfter;
    } quits[] = {
        {"the append fails", 0, 1, 1, {"1 NEW STATION WAS NOT SAVED IN NET-LOG.DAT"}, kStoredLines},
        {"the sort's rewrite fails, the append does not",
         1,
         2,
         1,
         {"NET-LOG.DAT IS NOT SORTED: THE DISK IS FULL"},
         kStoredLines + unsavedLines},
        {"both fail",
         1,
         2,
         2,
         {"NET-LOG.DAT IS NOT SORTED: THE DISK IS FULL",
          "2 NEW STATIONS WERE NOT SAVED IN NET-LOG.DAT"},
         kStoredLines},
    };
    for (const auto& quit : quits) {
        SCOPED_TRACE(quit.what);
        Scenario s;
        StartNet(s, quit.sortOnQuit);
        for (size_t k = 0; k < quit.unsaved; ++k)
            CheckInUnsaved(s, stations[k].call, stations[k].name, stations[k].qth, ENOSPC);
        ASSERT_EQ(s.fileBytes("NET-LOG.DAT"), kStoredLines);
        // Each notice's pause finds the disk as full as before, as often as asked.
        int failures = quit.failuresAtQuit;
        auto recordPause = s.device.clock.onSleep;
        s.device.clock.onSleep = [&](double seconds) {
            recordPause(seconds);
            if (--failures > 0) InjectWriteFailure(0, ENOSPC);
        };
        const size_t pauses = s.device.pauseScreens.size();
        InjectWriteFailure(0, ENOSPC);
        s.alt('W');
        ASSERT_EQ(s.device.pauseScreens.size(), pauses + quit.notices.size());
        for (size_t k = 0; k < quit.notices.size(); ++k) {
            const std::string& notice = quit.notices[k];
            const size_t column = notice.starts_with("NET-LOG.DAT") ? 19 : 18;
            EXPECT_EQ(RowOf(s.pauseScreen(static_cast<int>(pauses + k)), 12)
                          .substr(column - 1, notice.size()),
                      notice);
        }
        EXPECT_TRUE(s.ended());
        EXPECT_EQ(s.exitStatus, 0);
        s.expectColour(12, 40, kGrey, kBlack);
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), quit.fileAfter);
        // The net's journal, filed, has every new station with its name and QTH.
        const std::vector<std::string> filed = FilesIn(s.directory + "/NETS");
        ASSERT_EQ(filed.size(), 1u);
        const std::string journal = s.fileBytes("NETS/" + filed[0]);
        for (size_t k = 0; k < quit.unsaved; ++k)
            EXPECT_TRUE(
                JournalHas(journal, "NEW-STATION",
                           stations[k].call + "\t" + stations[k].name + "\t" + stations[k].qth));
    }
}

}  // namespace
