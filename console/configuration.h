// NET.CFG: the operator's settings, five numbers one to a line in the order configured,
// colourChoice, useClock, printLogSheet, sortOnQuit.
#pragma once

// Reads NET.CFG into the settings; a missing file is created empty and leaves them all 0.
// Values the program never writes (a hand-edited file) are taken as 0.
void LoadConfiguration();
// Replaces NET.CFG with the settings as they stand.
void SaveConfiguration();
