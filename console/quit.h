// Ending the console.
#pragma once

#include "console/main_screen.h"

// The quit sequence; ends the program.
[[noreturn]] Entry QuitNow();
