#include "net/console_state.h"

#include "journal/journal_writer.h"
#include "net/notes.h"
#include "services/console_services.h"

namespace {

constexpr int kFirstAlertRow = 16;  // the row above the first alert line
constexpr int kLinesOnAPage = 50;

double previous;
int alert;
bool logBegun;
int page;
int linesOnPage;

}  // namespace

const double& previousCount = previous;
const int& alertRow = alert;
const bool& logSheetBegun = logBegun;
const int& logPage = page;
const int& logLinesOnPage = linesOnPage;

bool showFreeSpace;

void StartConsoleState() {
    previous = 0;
    showFreeSpace = false;
    alert = kFirstAlertRow;
    logBegun = false;
    page = 1;
    linesOnPage = 0;
    StartCheckInList();
    StartNotes();
}

void SetPreviousCount(double count) {
    Journal(PreviousCountGiven{static_cast<int>(RoundHalfEven(count))});
    previous = count;
}

void ResetAlertRow() {
    if (alert == kFirstAlertRow) return;
    Journal(AlertsCleared{});
    alert = kFirstAlertRow;
}

void AlertShown(int row, const std::string& text, const std::string& listedBy,
                const std::string& listedFor) {
    Journal(AlertGiven{row, text, listedBy, listedFor});
    alert = row;
}

void LogSheetHeadingPrinted() {
    Journal(LogSheetHeading{});
    logBegun = true;
}

bool LogLinePrinted(const std::string& call, const std::string& name, const std::string& qth,
                    const std::string& time) {
    Journal(LogSheetLine{call, name, qth, time, page, linesOnPage + 1});
    if (++linesOnPage < kLinesOnAPage) return false;
    ++page;
    linesOnPage = 0;
    return true;
}
