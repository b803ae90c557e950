// NET-LOG.DAT changed by another program while the console runs: the five ways an operator
// changes it by hand, each before a look-up, under an Alt-N change and before the sort at
// quit; the Alt-N change whose record is gone; and what the console keeps of its own.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "harness/scenario.h"

namespace {

constexpr int kYellow = 14;

std::string Lines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

std::string StationFileNow() {
    std::ifstream in("NET-LOG.DAT", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Shell(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

const std::vector<std::string> kStored = {"QQ3ABC,NAME3,TOWN3", "QQ1ABC,NAME1,TOWN1",
                                          "QQ4ABC,NAME4,TOWN4", "QQ2ABC,NAME2,TOWN2"};
const std::string kAdded = "QQ9NEW,NED,NEWTOWN";

// A way another program adds the line kAdded, and the lines of the file it leaves.
struct OtherProgram {
    const char* way;
    std::function<void()> addLine;
    std::vector<std::string> leaves;
};

std::vector<std::string> With(std::vector<std::string> lines, bool atTop) {
    lines.insert(atTop ? lines.begin() : lines.end(), kAdded);
    return lines;
}

const std::vector<OtherProgram> kOtherPrograms = {
    {"an append with >>", [] { Shell("printf '" + kAdded + "\\r\\n' >> NET-LOG.DAT"); },
     With(kStored, false)},
    {"an editor that writes the file in place",
     [] {
         const std::string old = StationFileNow();
         std::ofstream("NET-LOG.DAT", std::ios::binary | std::ios::trunc) << kAdded + "\r\n" + old;
     },
     With(kStored, true)},
    {"an editor that writes a new file and renames it over",
     [] {
         const std::string old = StationFileNow();
         std::ofstream("NET-LOG.DAT.new", std::ios::binary) << kAdded + "\r\n" + old;
         std::filesystem::rename("NET-LOG.DAT.new", "NET-LOG.DAT");
     },
     With(kStored, true)},
    {"sed -i", [] { Shell("sed -i '1i " + kAdded + "\\r' NET-LOG.DAT"); }, With(kStored, true)},
    {"cp over it",
     [] {
         std::ofstream("COPY.DAT", std::ios::binary) << StationFileNow() + kAdded + "\r\n";
         Shell("cp COPY.DAT NET-LOG.DAT");
     },
     With(kStored, false)},
};

std::string Paused(Scenario& s, int row, int column, int length) {
    if (s.device.pauseScreens.empty()) return "";
    return RowOf(s.pauseScreen(), row).substr(column - 1, length);
}

bool OnMainScreen(Scenario& s) { return s.text(10, 24, 13) == "ENTER CALL? _"; }

TEST(ChangedStationFile, ALookUpFindsTheStationAnotherProgramAdded) {
    for (const OtherProgram& other : kOtherPrograms) {
        SCOPED_TRACE(other.way);
        Scenario s;
        s.stationFile(kStored);
        s.start();
        other.addLine();
        s.type("9new").enter().enter();
        s.expectRow(2, 25, "QQ9NEW, NED IN NEWTOWN ");
    }
    // F1 and the viewer look too.
    Scenario s;
    s.stationFile(kStored);
    s.start();
    kOtherPrograms[0].addLine();
    s.f1().type("9new").enter();
    s.expectRow(9, 25, "QQ9NEW IS NED IN NEWTOWN");
    s.type("x");
    kOtherPrograms[3].addLine();
    s.alt('V').type("C").type("9new").enter();
    s.expectRow(5, 10, "QQ9NEW");
    s.expectRow(6, 10, "QQ9NEW");
}

// Each Alt-N change, with the other program's change made while the operator types it.
struct AltNChange {
    const char* change;
    std::function<void(Scenario&)> typeUntilConfirmation;
    std::function<std::vector<std::string>(std::vector<std::string>)> apply;
};

std::vector<std::string> Replaced(std::vector<std::string> lines, const std::string& old,
                                  const std::string& with) {
    for (std::string& line : lines)
        if (line == old) line = with;
    std::erase(lines, "");
    return lines;
}

const std::vector<AltNChange> kAltNChanges = {
    {"edit", [](Scenario& s) { s.alt('N').type("E2abc").enter().type("N").type("nora").enter(); },
     [](auto lines) { return Replaced(lines, "QQ2ABC,NAME2,TOWN2", "QQ2ABC,NORA,TOWN2"); }},
    {"delete", [](Scenario& s) { s.alt('N').type("D2abc").enter(); },
     [](auto lines) { return Replaced(lines, "QQ2ABC,NAME2,TOWN2", ""); }},
    {"add", [](Scenario& s) { s.alt('N').type("Aqq8add").enter().type("ada").enter().enter(); },
     [](auto lines) {
         lines.push_back("QQ8ADD,ADA,N/A");
         return lines;
     }},
};

TEST(ChangedStationFile, AnAltNChangeKeepsWhatAnotherProgramAdded) {
    for (const AltNChange& change : kAltNChanges) {
        for (const OtherProgram& other : kOtherPrograms) {
            SCOPED_TRACE(std::string(change.change) + " with " + other.way);
            Scenario s;
            s.stationFile(kStored);
            s.start();
            change.typeUntilConfirmation(s);
            other.addLine();
            s.type("Y");
            EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), Lines(change.apply(other.leaves)));
        }
    }
}

TEST(ChangedStationFile, TheSortAtQuitSortsTheFileAsItIsThen) {
    const std::string sorted = Lines({"QQ1ABC,NAME1,TOWN1", "QQ2ABC,NAME2,TOWN2",
                                      "QQ3ABC,NAME3,TOWN3", "QQ4ABC,NAME4,TOWN4", kAdded});
    for (const OtherProgram& other : kOtherPrograms) {
        SCOPED_TRACE(other.way);
        Scenario s;
        s.stationFile(kStored);
        s.writeFile("NET.CFG", " 1 \r\n 1 \r\n 0 \r\n 0 \r\n 1 \r\n");
        s.start();
        other.addLine();
        s.alt('W');
        EXPECT_TRUE(s.ended());
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), sorted);
    }
}

// The operator confirms a change to a record that another program changed, removed or took
// the call of meanwhile: told so, with nothing written.
TEST(ChangedStationFile, AnAltNChangeWhoseRecordIsGoneWritesNothing) {
    const std::string changed = "QQ2ABC HAS CHANGED IN NET-LOG.DAT - NOTHING WRITTEN!";
    const std::string taken = "QQ9NEW ALREADY EXISTS!";
    const struct {
        const char* what;
        std::function<void(Scenario&)> typeUntilConfirmation;
        const char* otherCommand;
        int column;
        std::string notice;
    } cases[] = {
        {"an edit of a record whose QTH was changed", kAltNChanges[0].typeUntilConfirmation,
         "sed -i 's/TOWN2/TOWN22/' NET-LOG.DAT", 14, changed},
        {"a delete of a record that was removed", kAltNChanges[1].typeUntilConfirmation,
         "sed -i '/QQ2ABC/d' NET-LOG.DAT", 14, changed},
        {"an add of a call that was stored",
         [](Scenario& s) { s.alt('N').type("Aqq9new").enter().enter().enter(); },
         "printf 'QQ9NEW,NED,NEWTOWN\\r\\n' >> NET-LOG.DAT", 28, taken},
        {"an edit to a call that was stored",
         [](Scenario& s) { s.alt('N').type("E2abc").enter().type("C").type("qq9new").enter(); },
         "printf 'QQ9NEW,NED,NEWTOWN\\r\\n' >> NET-LOG.DAT", 28, taken},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s;
        s.stationFile(kStored);
        s.start();
        c.typeUntilConfirmation(s);
        Shell(c.otherCommand);
        const std::string leftByOther = s.fileBytes("NET-LOG.DAT");
        s.takeSounds();
        s.type("Y");
        EXPECT_EQ(Paused(s, 12, c.column, static_cast<int>(c.notice.size())), c.notice);
        EXPECT_EQ(s.pauseScreen().cells[11][c.column - 1].fg, kYellow);
        EXPECT_EQ(s.takeSounds(), kErrorBeep);
        EXPECT_TRUE(OnMainScreen(s)) << s.screenText();
        EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), leftByOther);
    }
}

// The calls of the viewer's A listing, first page.
std::vector<std::string> ListedCalls(Scenario& s) {
    s.alt('V').type("A");
    std::vector<std::string> calls;
    for (int row = 5; row <= 19 && s.text(row, 10, 1) != " "; ++row) {
        const std::string call = s.text(row, 10, 25);
        calls.push_back(call.substr(0, call.find(' ')));
    }
    s.escape();
    return calls;
}

TEST(ChangedStationFile, AnAltSOrderHoldsWhenTheFileIsReadAgain) {
    Scenario s;
    s.stationFile(kStored);
    s.start().alt('S');
    Shell("printf 'QQ0NEW,NED,NEWTOWN\\r\\n' >> NET-LOG.DAT");
    EXPECT_EQ(ListedCalls(s),
              (std::vector<std::string>{"QQ0NEW", "QQ1ABC", "QQ2ABC", "QQ3ABC", "QQ4ABC"}));
    s.alt('N').type("E1abc").enter().type("N").type("nora").enter().type("Y");
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"),
              Lines({"QQ0NEW,NED,NEWTOWN", "QQ1ABC,NORA,TOWN1", "QQ2ABC,NAME2,TOWN2",
                     "QQ3ABC,NAME3,TOWN3", "QQ4ABC,NAME4,TOWN4"}));
}

// A line another program adds while a new station's details are typed is read after the
// console has appended its own. That own line alone is no change by another program: what
// the console keeps in memory only (an edit the operator did not confirm) stays.
TEST(ChangedStationFile, ItsOwnAppendIsNoChangeByAnotherProgram) {
    Scenario s;
    s.stationFile(kStored);
    s.start().type("qq8new").enter().enter().enter();  // a new station: its name is asked
    Shell("printf 'QQ9NEW,NED,NEWTOWN\\r\\n' >> NET-LOG.DAT");
    s.type("eve").enter().type("lake").enter().enter();
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), Lines(With(kStored, false)) + "QQ8NEW,EVE,LAKE\r\n");
    EXPECT_EQ(ListedCalls(s), (std::vector<std::string>{"QQ3ABC", "QQ1ABC", "QQ4ABC", "QQ2ABC",
                                                        "QQ9NEW", "QQ8NEW"}));

    Scenario own;
    own.stationFile(kStored);
    own.start().alt('N').type("E2abc").enter().type("N").type("nora").enter().type("N").enter();
    own.type("R");
    own.type("qq8new").enter().enter().enter().type("eve").enter().type("lake").enter().enter();
    own.alt('V').type("A");
    own.expectRow(8, 35, "NORA ");
}

// Whether there is anything to view or edit is a question of the file as it is now.
TEST(ChangedStationFile, TheEntriesToViewOrEditAreThoseOfTheFileNow) {
    Scenario s;
    s.stationFile(kStored);
    s.start();
    std::filesystem::remove("NET-LOG.DAT");  // made again empty, as at the start
    s.alt('V');
    EXPECT_EQ(Paused(s, 12, 25, 29), "THERE ARE NO ENTRIES TO VIEW!");
    EXPECT_TRUE(s.fileExists("NET-LOG.DAT"));
    EXPECT_EQ(s.fileBytes("NET-LOG.DAT"), "");

    kOtherPrograms[0].addLine();
    s.alt('N');
    s.expectRow(12, 11, "DO YOU WISH TO E)DIT, A)DD, D)ELETE AN ENTRY OR R)ETURN?");
}

}  // namespace
