// The main screen: the command menu, the scratch pad for typing calls, the counts, and the
// command loop behind them.
#pragma once

#include "net/entry.h"

// Runs the main screen from the full drawing on; leaves only by an exception.
void RunMainScreen();
