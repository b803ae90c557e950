// Nets run on the real console, headless, for the reports to be made from their journals.
// Each begins on its own day and ends with a quit, which files it in NETS/.
#pragma once

#include "harness/scenario.h"

// The station file all three nets use.
extern const std::vector<std::string> kFixtureStations;

// 12-06-2026 and 12-13-2026: short nets of a few stations, for the attendance.
void RunFirstFixtureNet(Scenario& s);
void RunSecondFixtureNet(Scenario& s);

// 12-20-2026: a full net, two pages of the communications log: check-ins known and new, a
// station checking in again, traffic passed, cancelled and held, corrections of a call, a
// name, a QTH and a traffic item, a deleted entry and two drops. killAt, from 1, kills the
// console after that many of its steps and carries the net on, as after a crash; 0 never.
void RunThirdFixtureNet(Scenario& s, int killAt = 0);
// The number of steps of the third net.
int ThirdFixtureNetSteps();
