#include "netreport/fixture_nets.h"

#include <functional>

#include <gtest/gtest.h>

#include "harness/checkins.h"

const std::vector<std::string> kFixtureStations = {
    "QQ1ABC,ANNA,NORTHTOWN", "QQ2DEF,BOB,SOUTHTOWN",  "QQ3GHI,EVA,EASTTOWN",
    "QQ4JKL,DAN,WESTVILLE",  "QQ5MNO,CARL,LAKESIDE",  "QQ6PQR,FRED,HILLTOP",
    "QQ7STU,GINA,RIVERBEND", "QQ8VWX,HANK,MILLBROOK", "QQ9YZA,IDA,OAKDALE",
    "QQ0BCD,JOHN,PINEHURST", "QQ1EFG,KATE,CEDARTON",  "QQ2HIJ,LEO,ELMWOOD",
    "QQ3KLM,MIA,FAIRVIEW",   "QQ4NOP,NED,GREENFIELD", "QQ5QRS,OLGA,HARBOR CITY",
    "QQ6TUV,PAUL,IRONTON",   "QQ7WXY,QUINN,JUNCTION", "QQ8ZAB,ROSA,KINGSPORT",
    "QQ9CDE,SAM,LINDEN",     "QQ0FGH,TINA,MAPLETON",  "QQ2JOS,JOS\x90,SAN JOS\x90",
};

namespace {

using Step = std::function<void(Scenario&)>;

void StartOn(Scenario& s, int day) {
    s.device.clock.Set({2026, 12, day, 19, 30, 0, 0});
    s.stationFile(kFixtureStations).start();
}

void Quit(Scenario& s) {
    s.alt('Q').type("Y");
    EXPECT_TRUE(s.ended()) << s.screenText();
}

// A minute between the operator's actions, so that the log's times tell them apart.
void Later(Scenario& s) { s.wait(60); }

// A known station's check-in up to its first traffic line.
void Confirm(Scenario& s, const std::string& call) { s.type(call).enter().enter().enter(); }

// Alt-E on the one slot whose call ends with key: field, new value, and back. A corrected
// traffic item is looked for on the list, and the answer waits for a key.
void Correct(Scenario& s, const std::string& key, char field, const std::string& value) {
    s.alt('E').type(key).enter();
    s.type(std::string(1, field)).type(value).enter();
    if (field == '4') s.type(" ");
    s.type("5");
}

const std::vector<Step>& ThirdNetSteps() {
    static const std::vector<Step> steps = {
        // Traffic for an area, and for a station by the end of its call, before either is
        // on frequency.
        [](Scenario& s) { CheckInKnown(s, "QQ1ABC", {"OAKDALE"}); },
        [](Scenario& s) { CheckInKnown(s, "QQ2DEF", {"4JKL"}); },
        [](Scenario& s) { CheckInKnown(s, "QQ3GHI"); },
        // Its traffic names QQ3GHI, who is listed: the contact is made.
        [](Scenario& s) {
            Confirm(s, "QQ5MNO");
            s.type("3GHI").enter().type("Y").enter();
        },
        // QQ2DEF is looking for this one, and QQ1ABC has traffic for its town.
        [](Scenario& s) { CheckInKnown(s, "QQ4JKL"); },
        [](Scenario& s) { CheckInKnown(s, "QQ9YZA"); },
        // Traffic for NORTHTOWN, whose station does not answer: it is dropped.
        [](Scenario& s) {
            Confirm(s, "QQ6PQR");
            s.type("NORTHTOWN WELFARE").enter().type("N").enter();
        },
        [](Scenario& s) {
            CheckInKnown(s, "QQ7STU", {"RADIOGRAM 12", "RADIOGRAM 13"});
        },
        // The call is confirmed; its traffic comes in the next step.
        [](Scenario& s) { Confirm(s, "QQ8VWX"); },
        [](Scenario& s) {
            s.type("PRIORITY RADIOGRAM NUMBER 105 FOR THE RED CROSS SHELTER AT THE HIGH SCHOOL")
                .enter()
                .enter();
        },
        [](Scenario& s) { CheckInKnown(s, "QQ0BCD"); },
        [](Scenario& s) { CheckInKnown(s, "QQ1EFG", {"WELFARE 3"}); },
        [](Scenario& s) { CheckInKnown(s, "QQ2HIJ", {"RADIOGRAM 20"}); },
        [](Scenario& s) { CheckInKnown(s, "QQ3KLM"); },
        [](Scenario& s) { CheckInNew(s, "QQ9XXX", "ZED", "UPTON", {"RADIOGRAM 30"}); },
        [](Scenario& s) { CheckInKnown(s, "QQ2JOS", {"RADIOGRAM 40"}); },
        // Corrections: a call typed wrong, a name, a QTH and a traffic item.
        [](Scenario& s) { Correct(s, "9XXX", '1', "QQ9XXY"); },
        [](Scenario& s) { Correct(s, "0BCD", '2', "JON"); },
        [](Scenario& s) { Correct(s, "1EFG", '3', "CEDAR FALLS"); },
        [](Scenario& s) { Correct(s, "2HIJ", '4', "RADIOGRAM 21"); },
        // A wrongly logged entry deleted, one of two items cancelled, a station dropped.
        [](Scenario& s) { s.alt('X').type("3KLM").enter().type("Y"); },
        [](Scenario& s) { s.alt('D').type("T").type("7STU").enter().type("1"); },
        [](Scenario& s) { s.alt('D').type("C").type("8VWX").enter(); },
        [](Scenario& s) {
            CheckInKnown(s, "QQ4NOP", {"WELFARE 5", "WELFARE 6"});
        },
        [](Scenario& s) { CheckInKnown(s, "QQ5QRS"); },
        [](Scenario& s) { CheckInKnown(s, "QQ6TUV", {"RADIOGRAM 50"}); },
        [](Scenario& s) { CheckInKnown(s, "QQ7WXY"); },
        [](Scenario& s) { CheckInKnown(s, "QQ8ZAB", {"RADIOGRAM 60"}); },
        [](Scenario& s) { CheckInKnown(s, "QQ9CDE"); },
        [](Scenario& s) { CheckInKnown(s, "QQ0FGH", {"WELFARE 7"}); },
        // QQ5MNO checks in again with more traffic.
        [](Scenario& s) { CheckInKnown(s, "QQ5MNO", {"RADIOGRAM 70"}); },
    };
    return steps;
}

}  // namespace

void RunFirstFixtureNet(Scenario& s) {
    StartOn(s, 6);
    CheckInKnown(s, "QQ1ABC", {"RADIOGRAM 1"});
    Later(s);
    CheckInKnown(s, "QQ2DEF");
    Later(s);
    CheckInKnown(s, "QQ3GHI", {"RADIOGRAM 2", "RADIOGRAM 3"});
    Quit(s);
}

void RunSecondFixtureNet(Scenario& s) {
    StartOn(s, 13);
    CheckInKnown(s, "QQ2DEF", {"RADIOGRAM 4"});
    Later(s);
    CheckInKnown(s, "QQ4JKL");
    Quit(s);
}

void RunThirdFixtureNet(Scenario& s, int killAt) {
    StartOn(s, 20);
    const std::vector<Step>& steps = ThirdNetSteps();
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i](s);
        Later(s);
        if (static_cast<int>(i) + 1 == killAt) {
            // Carried on at once: the clock stands where it stood at the kill.
            const LocalTime killed = s.device.clock.Now();
            s.killAndStartAgain().continueNet('Y');
            s.device.clock.Set(killed);
        }
    }
    Quit(s);
}

int ThirdFixtureNetSteps() { return static_cast<int>(ThirdNetSteps().size()); }
