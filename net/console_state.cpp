/*
 * Keeps the net's working values in file-local variables and shows them through const references,
 * so other files read them freely but change them only through the operations here. Each operation
 * that changes a value journals its entry first, while the old state can still be read.
 * StartConsoleState sets its values without an entry; ReplayNet calls it first, then runs these
 * same operations to rebuild a net.
 */
#include "net/console_state.h"

#include "journal/journal_writer.h"
#include "net/notes.h"
#include "services/console_services.h"

namespace {

constexpr int kFirstAlertRow = 16;  // the row above the first alert line
constexpr int kLinesOnAPage = 50;

double previous;
int alert;
std::vector<ShownAlert> alerts;
std::string notOnFrequency;
int contact;
bool logBegun;
long long logLength;
int page;
int linesOnPage;

}  // namespace

const double& previousCount = previous;
const int& alertRow = alert;
const std::vector<ShownAlert>& shownAlerts = alerts;
const std::string& itemNotOnFrequency = notOnFrequency;
const int& contactSlot = contact;
const bool& logSheetBegun = logBegun;
const long long& logSheetLength = logLength;
const int& logPage = page;
const int& logLinesOnPage = linesOnPage;

bool showFreeSpace;

void StartConsoleState() {
    previous = 0;
    showFreeSpace = false;
    alert = kFirstAlertRow;
    alerts.clear();
    notOnFrequency.clear();
    contact = 0;
    logBegun = false;
    logLength = -1;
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
    // Rows already in their start state add no entry to the journal.
    if (alert == kFirstAlertRow && alerts.empty() && notOnFrequency.empty()) return;
    Journal(AlertsCleared{});
    alert = kFirstAlertRow;
    alerts.clear();
    notOnFrequency.clear();
}

void AlertShown(int row, const std::string& text, const std::string& listedBy,
                const std::string& listedFor, int colour) {
    Journal(AlertGiven{row, text, listedBy, listedFor, colour});
    alert = row;
    alerts.push_back({row, text, colour});
}

void ClearShownAlerts() {
    // The alert row is neither tested nor reset: after an alert on row 18 it stays 18.
    if (alerts.empty() && notOnFrequency.empty()) return;
    Journal(AlertRowsBlanked{});
    alerts.clear();
    notOnFrequency.clear();
}

void NotOnFrequencyShown(const std::string& item) {
    Journal(NotOnFrequency{item});
    notOnFrequency = item;
}

void ContactQuestionAsked(int slot) {
    Journal(ContactAsked{slot, StationCall(CheckInList[slot].call)});
    contact = slot;
}

void ContactQuestionAnswered(bool established) {
    Journal(ContactAnswered{established ? "Y" : "N"});
    contact = 0;
}

void LogSheetHeadingPrinted() {
    Journal(LogSheetHeading{});
    logBegun = true;
}

void LogSheetPrintedTo(long long length) {
    // A negative length leaves the last known one standing.
    if (length < 0) return;
    Journal(LogSheetPrinted{length});
    logLength = length;
}

bool LogLinePrinted(const std::string& call, const std::string& name, const std::string& qth,
                    const std::string& time) {
    Journal(LogSheetLine{call, name, qth, time, page, linesOnPage + 1});
    if (++linesOnPage < kLinesOnAPage) return false;
    ++page;
    linesOnPage = 0;
    return true;
}
