// What the console does with a failure: the printer screen for a printer that is not ready,
// and the report of every other failure, after which the program starts again.
#pragma once

#include <string>

#include "services/console_services.h"

// The printer trouble handler. For 25, 27 and 57 it asks the operator: Enter returns, so the
// line is sent again; Escape switches the log sheet off and gives the printing up
// (PrintingGivenUp). Any other code, such as a time-out, is raised as a run-time error.
void ShowPrinterScreen(int code);

// Shows the report of a failure; the program then starts again.
void ReportRunTimeError(const RunTimeError& error);
// The report of a failure that came at the start before too: after it the program ends.
void ReportRepeatedFailure(const RunTimeError& error);
// The report of a failure during the quit, such as a sort at quit that cannot be written:
// starting again would only bring the operator back to a quit that fails, so the program
// ends. The rewrite that failed has left NET-LOG.DAT as it was.
void ReportQuitFailure(const RunTimeError& error);

// The plain words of the failure the program ended after (a failing quit, the same failure
// at two starts); empty when it ended otherwise. The program leaves them on the terminal it
// hands back, where they can still be read once the screen is gone.
extern std::string endingReport;
