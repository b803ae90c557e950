// The key soak: the console driven by seeded random keys across every command and screen,
// with station files that hold control bytes and escape sequences, random settings, printer
// trouble and failing writes. Everything a seed's run does is drawn from the seed, so the
// same seed replays the same run, on the headless device or through the terminal emulator.
//
// TALLYRIG_SOAK_SEED runs that one seed; otherwise TALLYRIG_SOAK_SEEDS seeds are run from
// TALLYRIG_SOAK_FIRST. TALLYRIG_SOAK_KEYS sets the keys a seed.
#pragma once

#include <vector>

#include "harness/scenario.h"

// A number from the environment, or fallback when it is not set.
long SoakSetting(const char* name, long fallback);
// The seeds a run takes, fallbackCount of them from 1 unless the environment says otherwise.
std::vector<long> SoakSeeds(long fallbackCount);
// Drives s with the seed's files, settings, faults and keys, from the title screen; a program
// that the keys have ended is started again. Whatever the keys, the program must never crash
// or hang, and the screen must stay a valid text screen.
void SoakOneSeed(Scenario& s, long seed, long keys);
