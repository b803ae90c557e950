/*
 * Defines the settings and run flags as globals, which ResetSettings puts back to 0 or false.
 */
#include "net/settings.h"

int configured;
int colourChoice;
int useClock;
int printLogSheet;
int sortOnQuit;
bool startingUp;
bool quitting;

void ResetSettings() {
    configured = 0;
    colourChoice = 0;
    useClock = 0;
    printLogSheet = 0;
    sortOnQuit = 0;
    startingUp = false;
    quitting = false;
}
