// What the console does with a failure that reaches its top.
#pragma once

#include "services/console_services.h"

// Shows the report of a failure; the program then starts again.
void ReportRunTimeError(const RunTimeError& error);
