// The working state of the net beside its check-in list: the previous count, the alerts on
// the lower rows of a check-in's screen and the log sheet's progress, each changed by its
// operation below, which journals it; and Alt-M's switch, which belongs to the run rather
// than the net.
#pragma once

#include <string>
#include <vector>

#include "net/checkin_list.h"

extern const double& previousCount;  // 0 when none was given
extern const int& alertRow;          // the row of the last alert line

// What the alerts wrote on rows 17 to 23, so that a check-in carried on after a stop shows
// them again: each alert with the row of its last line and its colour, in the order they
// were written, the item that named no station on the list ("" for none), and the slot
// whose station the contact question waits about (0 for none).
struct ShownAlert {
    int row;
    std::string text;
    int colour;
};
extern const std::vector<ShownAlert>& shownAlerts;
extern const std::string& itemNotOnFrequency;
extern const int& contactSlot;
extern const bool& logSheetBegun;  // the first heading is printed
// The bytes the log sheet held after the last of it that was printed and journalled, where
// the printer is a file; -1 where it cannot tell.
extern const long long& logSheetLength;
extern const int& logPage;
extern const int& logLinesOnPage;

extern bool showFreeSpace;  // Alt-M: the next full drawing shows the free space

// Every value above, the check-in list and the note pad's lines take their start values.
void StartConsoleState();

void SetPreviousCount(double count);
// The alert rows start again from the top, blank.
void ResetAlertRow();
// An alert about traffic that one station listed for another was shown, its last line on row.
void AlertShown(int row, const std::string& alert, const std::string& listedBy,
                const std::string& listedFor, int colour);
// The alert rows were blanked; the next alert goes on below the last.
void ClearShownAlerts();
void NotOnFrequencyShown(const std::string& item);
// The contact question about the station of the slot was asked, and answered.
void ContactQuestionAsked(int slot);
void ContactQuestionAnswered(bool established);
void LogSheetHeadingPrinted();
// What the log sheet printed so far ends there; nothing is journalled for a printer device.
void LogSheetPrintedTo(long long length);
// A line of the log sheet was printed. True when it filled the page, which is then counted.
bool LogLinePrinted(const std::string& call, const std::string& name, const std::string& qth,
                    const std::string& time);
