// The alerts of a check-in and of a correction: their rows, texts, colours and beeps, the
// contact question, and alert lines staying on the screen.
#include <gtest/gtest.h>

#include "checkin/traffic_alerts.h"
#include "harness/list_fixture.h"
#include "harness/scenario.h"
#include "net/colour_scheme.h"
#include "net/console_state.h"
#include "services/console_services.h"

namespace {

// Foreground colour numbers that expectColour compares with the screen. The line about traffic for
// the area comes in cyan to a station new to the file and in light cyan to a known one.
constexpr int kCyan = 3, kLightCyan = 11, kYellow = 14;

// Each line is call, name and town. Two stations share NORTHTOWN, so an item naming that town can
// match more than one of them, while the last three letters of each call single out one station.
const std::vector<std::string> kStations = {"QQ1ABC,ANNA,NORTHTOWN", "QQ2DEF,BOB,SOUTHTOWN",
                                            "QQ3GHI,EVA,NORTHTOWN", "QQ9XYZ,DORA,WESTTOWN"};

std::string Blank() { return std::string(80, ' '); }

// Runs an alert routine on a list set up as the test says, in the first colour scheme.
void RunOnList(Scenario& s, const std::vector<CheckIn>& slots, std::function<void()> routine) {
    // The lambda keeps its own copies of the slots and the routine, so it does not depend on the
    // caller's arguments. The state is started before the slots go on the list, and the routine
    // runs last, on the finished list.
    s.startProgram([slots, routine] {
        UseColourScheme(1);
        SetColour(colours.normal, colours.background);
        ClearScreen();
        StartConsoleState();
        PutOnList(slots);
        routine();
    });
}

TEST(Alerts, AStationSomeoneIsLookingFor) {
    Scenario s;
    s.stationFile(kStations);
    s.start().type("ABC").enter().enter().enter();
    // ANNA's items go to slots 1 and 2 in upper case. No station ending in XYZ has checked in, so
    // the second item is reported on row 21 but kept for a later arrival.
    s.type("one").enter().type("xyz").enter();
    s.expectRow(21, 27, "XYZ IS NOT ON FREQUENCY");
    s.expectColour(21, 27, kYellow);
    s.enter();
    EXPECT_EQ(CheckInList[2].traffic, "XYZ");  // the item stays
    s.takeSounds();

    s.type("XYZ").enter().enter().enter();
    // The item is in a continuation slot, yet the line of a check-in gives the plain call, without
    // the "+". Announcing it empties slot 2 alone: ONE in slot 1 does not match DORA's call.
    s.expectRow(17, 20, "DORA CALL ANNA, QQ1ABC.  HE IS LOOKING FOR YOU ");
    s.expectColour(17, 20, kLightCyan);
    EXPECT_EQ(s.row(18), Blank());
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    EXPECT_EQ(CheckInList[2].traffic, "");
    EXPECT_EQ(CheckInList[1].traffic, "ONE");
    s.expectRow(8, 20, "WHAT IS THE TRAFFIC? (IF NONE - PRESS ENTER)");
}

TEST(Alerts, TrafficForTheAreaOfANewStation) {
    Scenario s;
    s.stationFile(kStations);
    s.start().type("ABC").enter().enter().enter().type("north").enter().enter();
    s.takeSounds();
    s.type("QQ5NEW").enter().enter().enter().type("dan").enter().type("northtown").enter();
    // NORTH matches because it is part of NORTHTOWN. QQ5NEW is not in the station file, so its
    // town is known only once it has been typed.
    s.expectRow(17, 20, "DAN, CALL ANNA QQ1ABC.  HE HAS TRAFFIC FOR YOUR AREA ");
    s.expectColour(17, 20, kCyan);
    EXPECT_EQ(s.row(18), Blank());  // not announced a second time
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    EXPECT_EQ(CheckInList[1].traffic, "");
}

TEST(Alerts, AKnownStationHearsOfBothInThePromptColour) {
    Scenario s;
    s.stationFile(kStations);
    s.start().type("ABC").enter().enter().enter().type("xyz").enter().type("west").enter().enter();
    s.takeSounds();
    // Two of ANNA's items match one arrival: XYZ by the call and WEST by the town. Each gets its
    // own row, from 17 down, and its own warning beep.
    s.type("XYZ").enter().enter().enter();
    s.expectRow(17, 20, "DORA CALL ANNA, QQ1ABC.  HE IS LOOKING FOR YOU ");
    s.expectRow(18, 20, "DORA, CALL ANNA QQ1ABC.  HE HAS TRAFFIC FOR YOUR AREA ");
    s.expectColour(17, 20, kLightCyan);
    s.expectColour(18, 20, kLightCyan);
    std::vector<SoundMade> twoBeeps = kWarningBeep;
    twoBeeps.insert(twoBeeps.end(), kWarningBeep.begin(), kWarningBeep.end());
    EXPECT_EQ(s.takeSounds(), twoBeeps);
}

TEST(Alerts, ContactEstablishedEmptiesTheNewItem) {
    Scenario s;
    s.stationFile(kStations);
    s.start().type("ABC").enter().enter().enter().enter();
    // The match also works with the longer text on the other side: the item NORTHTOWN EAST
    // contains the town NORTHTOWN.
    s.type("DEF").enter().enter().enter().type("northtown east").enter();
    s.expectRow(17, 20, "BOB.  GIVE ANNA, QQ1ABC IN NORTHTOWN A CALL. ");
    s.expectColour(17, 20, kLightCyan);
    s.expectRow(23, 28, "HAS CONTACT BEEN ESTABLISHED (Y/N)?");
    s.expectColour(23, 28, kYellow);
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    // A wrong key is refused with a beep and the question stands. Y clears the alert rows and
    // empties slot 2 at once, and the check-in goes on to ask for its next item.
    s.type("x");
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.type("y");
    for (int row = 17; row <= 22; ++row) EXPECT_EQ(s.row(row), Blank()) << row;
    EXPECT_EQ(CheckInList[2].traffic, "");
    s.expectRow(12, 30, " 2 _");
    s.enter();
    EXPECT_EQ(CheckInList[2].traffic, "");
    EXPECT_EQ(CheckInList[3].call, "");
}

TEST(Alerts, NoContactDropsTheStationAndOffersTheNext) {
    Scenario s;
    s.stationFile(kStations);
    // Slots 1 and 2 hold ANNA's items, slot 3 is EVA without traffic, and slot 4 will take BOB's
    // NORTH.
    s.start().type("ABC").enter().enter().enter().type("one").enter().type("two").enter().enter();
    s.type("GHI").enter().enter().enter().enter();
    s.takeSounds();
    s.type("DEF").enter().enter().enter().type("north").enter();
    s.expectRow(17, 20, "BOB.  GIVE ANNA, QQ1ABC IN NORTHTOWN A CALL.");
    s.type("n");
    // The second offer replaces the first on row 17 instead of going on to row 18. By then both of
    // ANNA's slots are marked, with the " *" after any "+", and their traffic is emptied.
    s.expectRow(17, 20, "BOB.  GIVE EVA, QQ3GHI IN NORTHTOWN A CALL. ");
    s.expectRow(23, 28, "HAS CONTACT BEEN ESTABLISHED (Y/N)?");
    EXPECT_EQ(s.row(18), Blank());
    for (int slot : {1, 2}) {
        EXPECT_EQ(CheckInList[slot].call, slot == 1 ? "QQ1ABC *" : "QQ1ABC+ *");
        EXPECT_EQ(CheckInList[slot].qth, "* NORTHTOWN");
        EXPECT_EQ(CheckInList[slot].traffic, "");
    }
    EXPECT_EQ(CheckInList[3].call, "QQ3GHI");
    s.type("y");
    EXPECT_EQ(CheckInList[4].traffic, "");
    // One beep for each offer; the answers N and Y make none.
    std::vector<SoundMade> twoBeeps = kWarningBeep;
    twoBeeps.insert(twoBeeps.end(), kWarningBeep.begin(), kWarningBeep.end());
    EXPECT_EQ(s.takeSounds(), twoBeeps);
}

TEST(Alerts, AStationIsNeverOfferedItsOwnSlots) {
    Scenario s;
    s.stationFile(kStations);
    s.start().type("GHI").enter().enter().enter().enter();  // EVA of NORTHTOWN, no traffic
    s.type("ABC").enter().enter().enter().type("one").enter();
    s.takeSounds();
    s.type("north").enter();  // names ANNA's own town: only EVA is offered
    s.expectRow(17, 20, "ANNA.  GIVE EVA, QQ3GHI IN NORTHTOWN A CALL.");
    // Slot 1 is EVA, and slots 2 and 3 are ANNA's with ONE and NORTH. After N only ANNA's own
    // slots are left in NORTHTOWN, so no offer follows and NORTH stays on the list.
    s.type("n");  // EVA has gone; ANNA's own first slot is not offered next
    EXPECT_EQ(s.row(17), Blank());
    EXPECT_EQ(s.row(21), Blank());
    EXPECT_EQ(CheckInList[1].call, "QQ3GHI *");
    EXPECT_EQ(CheckInList[2].call, "QQ1ABC");
    EXPECT_EQ(CheckInList[3].traffic, "NORTH");
    EXPECT_EQ(s.takeSounds(), kWarningBeep);
    s.type("abc").enter().enter();  // an item naming its own call
    EXPECT_EQ(CheckInList[4].traffic, "ABC");
    EXPECT_EQ(CheckInList[4].call, "QQ1ABC+");

    // Checking in again, the station hears nothing of its own earlier traffic.
    s.type("ABC").enter().enter().enter();
    // Slot 4's ABC fits the arriving call and slot 3's NORTH fits its town, so both kinds of alert
    // would sound if the station's own slots were not passed over.
    EXPECT_EQ(s.row(17), Blank());
    EXPECT_TRUE(s.takeSounds().empty());
    EXPECT_EQ(CheckInList[3].traffic, "NORTH");
}

// ---- The correction routines ------------------------------------------------------------
// Their lines, waits and cleared items are tested through the edit command; an empty list
// never reaches them there.

// ---- Alert lines stay on the screen -----------------------------------------------------

TEST(Alerts, TheSeventhLineStartsAgainAtRow17OverTheOldestOne) {
    Scenario s;
    std::vector<CheckIn> slots;
    for (int i = 1; i <= 7; ++i) {
        // The first line is longer than the seventh, so anything left of it would show when row 17
        // is used again. Rows 17 to 22 hold six lines.
        std::string name = i == 1 ? "A RATHER LONGER NAME" : "N" + std::to_string(i);
        slots.push_back({"QQ" + std::to_string(i) + "A", name, "TOWN", "XYZ", "", ""});
    }
    RunOnList(s, slots, [] {
        BeginCheckInOf("QQ9XYZ", "DORA", "WESTTOWN");
        ScanLookingForYou();
    });
    s.expectRow(
        17, 1,
        std::string(19, ' ') + "DORA CALL N7, QQ7A.  HE IS LOOKING FOR YOU" + std::string(19, ' '));
    for (int i = 2; i <= 6; ++i)
        s.expectRow(16 + i, 20,
                    "DORA CALL N" + std::to_string(i) + ", QQ" + std::to_string(i) +
                        "A.  HE IS LOOKING FOR YOU");
    EXPECT_EQ(s.row(23), Blank());
    // Seven alerts at two sounds each.
    EXPECT_EQ(s.takeSounds().size(), 14u);
    EXPECT_EQ(alertRow, 17);
}

TEST(Alerts, ALongLineTakesTheRowsBelowItAndStillStartsAgainAtRow17) {
    const std::string longName(45, 'L');
    std::vector<CheckIn> slots = {
        {"QQ1A", "N1", "T", "XYZ", "", ""},     {"QQ2A", longName, "T", "XYZ", "", ""},
        {"QQ3A", "N3", "T", "XYZ", "", ""},     {"QQ4A", "N4", "T", "XYZ", "", ""},
        {"QQ5A", longName, "T", "XYZ", "", ""}, {"QQ6A", "N6", "T", "XYZ", "", ""}};
    auto scanFor = [] {
        BeginCheckInOf("QQ9XYZ", "DORA", "W");
        ScanLookingForYou();
    };
    // The second line is 87 characters: rows 18 and 19, both from column 20.
    const std::string second = "DORA CALL " + longName + ", QQ2A.  HE IS LOOKING FOR YOU";
    Scenario s;
    RunOnList(s, {slots.begin(), slots.begin() + 4}, scanFor);
    s.expectRow(17, 20, "DORA CALL N1, QQ1A.");
    // The first 60 characters take columns 20 to 79 and a blank takes column 80; the rest goes on
    // at column 20 of row 19. That puts the third alert on row 20 and the fourth on row 21.
    s.expectRow(18, 20, second.substr(0, 60) + " ");
    s.expectRow(19, 1, std::string(19, ' ') + second.substr(60) + " ");
    s.expectRow(20, 20, "DORA CALL N3, QQ3A.");
    s.expectRow(21, 20, "DORA CALL N4, QQ4A.");
    EXPECT_EQ(alertRow, 21);

    // The fifth needs two rows and only row 22 is left: it starts again at row 17, and the
    // rows it takes are wiped first.
    const std::string fifth = "DORA CALL " + longName + ", QQ5A.  HE IS LOOKING FOR YOU";
    // Now all six slots are used. The first four alerts again end on row 21; the fifth takes rows
    // 17 and 18, and the sixth takes row 19, where the tail of the second had been.
    RunOnList(s, slots, scanFor);
    s.expectRow(17, 20, fifth.substr(0, 60));
    s.expectRow(18, 1, std::string(19, ' ') + fifth.substr(60) + std::string(20, ' '));
    s.expectRow(
        19, 1,
        std::string(19, ' ') + "DORA CALL N6, QQ6A.  HE IS LOOKING FOR YOU" + std::string(19, ' '));
    s.expectRow(20, 20, "DORA CALL N3, QQ3A.");
    s.expectRow(21, 20, "DORA CALL N4, QQ4A.");
    EXPECT_EQ(s.row(22), Blank());
    EXPECT_EQ(s.row(23), Blank());
    EXPECT_EQ(alertRow, 19);
}

}  // namespace
