// The printed log sheet: a heading when the console starts, a line for every completed
// check-in, a page header after every 50 lines, and a closing block when it quits.
#pragma once

#include <string>

// Asks the operator to make the printer ready and waits for a key.
void AskForTopOfForm();
void PrintFirstHeading();
// One line for the check-in of this slot, with the time it is printed at.
void PrintCheckInLine(int slot);
void PrintPageHeader();
// A line in the columns of the check-in lines: call at 10, name at 20, QTH at 35, time at 55.
// It counts toward the page: after every 50th line comes a page header.
void PrintLogLine(const std::string& call, const std::string& name, const std::string& qth,
                  const std::string& time);
void PrintClosingBlock();
