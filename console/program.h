// The console program from its first statement to its end.
#pragma once

#include "services/device.h"

void RunConsole(Device& device, Clock& clock, PrinterPort& printer);
