// The console program from its first statement to its end.
#pragma once

#include "services/device.h"

// Runs the console until it ends; returns the exit status: 0 after a quit, 1 when the quit
// failed, the same failure stopped two starts in a row, or the terminal went away.
int RunConsole(Device& device, Clock& clock, PrinterPort& printer);
