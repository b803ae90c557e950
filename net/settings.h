// The operator's settings, kept in NET.CFG. All are 0 until NET.CFG or the questions set them.
#pragma once

extern int configured;     // 1 once a configuration was confirmed
extern int colourChoice;   // 1 colour, 2 enhanced colour, 3 black and white
extern int useClock;       // 1: run the clock program at start and at quit
extern int printLogSheet;  // 1: print the log sheet
extern int sortOnQuit;     // 1: sort and write the station file when quitting

extern bool startingUp;  // from the display check to the end of start-up
extern bool quitting;    // from the first step of the quit on

void ResetSettings();
