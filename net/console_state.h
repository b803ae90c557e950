// The working state of the net beside its check-in list: the previous count, the alert row
// and the log sheet's progress, each changed by its operation below, which journals it; and
// Alt-M's switch, which belongs to the run rather than the net.
#pragma once

#include <string>

#include "net/checkin_list.h"

extern const double& previousCount;  // 0 when none was given
extern const int& alertRow;          // the row of the last alert line
extern const bool& logSheetBegun;    // the first heading is printed
extern const int& logPage;
extern const int& logLinesOnPage;

extern bool showFreeSpace;  // Alt-M: the next full drawing shows the free space

// Every value above, the check-in list and the note pad's lines take their start values.
void StartConsoleState();

void SetPreviousCount(double count);
// The alert rows start again from the top.
void ResetAlertRow();
// An alert about traffic that one station listed for another was shown, its last line on row.
void AlertShown(int row, const std::string& alert, const std::string& listedBy,
                const std::string& listedFor);
void LogSheetHeadingPrinted();
// A line of the log sheet was printed. True when it filled the page, which is then counted.
bool LogLinePrinted(const std::string& call, const std::string& name, const std::string& qth,
                    const std::string& time);
