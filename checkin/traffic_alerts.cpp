#include "checkin/traffic_alerts.h"

#include <algorithm>

#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"

namespace {

constexpr int kFirstAlertRow = 17;
constexpr int kLastAlertRow = 22;
constexpr int kAlertColumn = 20;
constexpr int kAlertWidth = 60;  // columns 20 to 79

// The rows an alert line takes: a line longer than its row goes on below it.
int RowsOf(const std::string& line) {
    const int mostRows = kLastAlertRow - kFirstAlertRow + 1;
    return std::clamp((Len(line) + kAlertWidth - 1) / kAlertWidth, 1, mostRows);
}

// The line from row on, each piece indented like the first, in the colour in force.
void DrawAlert(int row, const std::string& line) {
    for (int piece = 0; piece < RowsOf(line); ++piece) {
        Blanks(row + piece, 1, 79);
        Locate(row + piece, kAlertColumn);
        PrintText(Mid(line, piece * kAlertWidth + 1, kAlertWidth));
        NewLine();
    }
}

// A line that would pass row 22 starts again at row 17, over the oldest alerts, so alert
// lines never leave the screen nor cover the question on row 23. The alert is about traffic
// that one slot's station listed for another's.
void AnnounceLine(const std::string& line, const CheckIn& listedBy, const CheckIn& listedFor) {
    const int rows = RowsOf(line);
    int row = alertRow + 1;
    if (row < kFirstAlertRow || row + rows - 1 > kLastAlertRow) row = kFirstAlertRow;
    WarningBeep();
    DrawAlert(row, line);
    AlertShown(row + rows - 1, line, StationCall(listedBy.call), StationCall(listedFor.call),
               Screen().cells[row - 1][kAlertColumn - 1].fg);
}

void BlankAlertRows() {
    BlankRows(17, 23);
    ClearShownAlerts();
}

void ShowNotOnFrequency(const std::string& item) {
    Blanks(21, 27, 50);
    Locate(21, 27);
    SetColour(colours.highlight);
    PrintText(item + " IS NOT ON FREQUENCY");
    NewLine();
    SetColour(colours.normal);
}

// A station is never alerted about its own slots: it cannot give itself a call, and the
// answer would empty its own item or drop it in the middle of its check-in.
bool OwnSlot(const CheckIn& a, const CheckIn& b) { return SameStation(a.call, b.call); }

enum class Contact { established, stationGone };

// The alert stays on the screen while the key is awaited; MatchTraffic wipes it together with this
// question after either answer.
Contact AskContact() {
    Locate(23, 28);
    SetColour(colours.highlight);
    PrintText("HAS CONTACT BEEN ESTABLISHED (Y/N)?");
    NewLine();
    SetColour(colours.normal);
    return AnswerKey("YN") == 'Y' ? Contact::established : Contact::stationGone;
}

// The contact question about slot k's station, and what its answer does: "Y" passes the new
// item, "N" drops the station, which is then taken to have left the net.
void AskAboutContact(int k) {
    ContactQuestionAsked(k);
    const std::string base = BaseCall(CheckInList[k].call);
    const bool established = AskContact() == Contact::established;
    ContactQuestionAnswered(established);
    if (established)
        TrafficPassed(currentSlot);
    else
        DropStation(base);
    BlankAlertRows();
    if (!established) ResetAlertRow();
}

// MatchTraffic's scan from slot first on; matched says a station was offered before it.
void MatchFrom(int first, bool matched) {
    const CheckIn& x = CheckInList[currentSlot];
    for (int k = first; k <= pendingStart - 1 && !x.traffic.empty(); ++k) {
        const CheckIn& other = CheckInList[k];
        if (OwnSlot(other, x) || !NewTrafficNames(other, x.traffic)) continue;
        matched = true;
        SetColour(colours.prompt);
        AnnounceLine(x.name + ".  GIVE " + other.name + ", " + BaseCall(other.call) + " IN " +
                         other.qth + " A CALL.",
                     x, other);
        AskAboutContact(k);
    }
    if (matched) {
        BlankAlertRows();
        return;
    }
    ShowNotOnFrequency(x.traffic);
    NotOnFrequencyShown(x.traffic);
}

void WaitToContinue() {
    Locate(23, 28);
    SetColour(colours.highlight);
    PrintText("HIT ANY KEY TO CONTINUE");
    SetColour(colours.normal);
    NextKey();
    BlankAlertRows();
}

}  // namespace

// An empty item would fit every call here, and every town in NamesArea, so the scanning loops rule
// out empty items before they ask.
bool NamesCall(const std::string& call, const std::string& traffic) {
    return call.ends_with(traffic);
}

bool NamesArea(const std::string& qth, const std::string& traffic) {
    return qth.starts_with(traffic);
}

bool NewTrafficNames(const CheckIn& slot, const std::string& traffic) {
    return NamesCall(slot.call, traffic) || NamesArea(slot.qth, traffic) ||
           traffic.starts_with(slot.qth);
}

// Unlike a new item, a corrected one does not find a town shorter than itself: "NORTHTOWN EAST"
// does not match NORTHTOWN by its town.
bool CorrectedTrafficNames(const CheckIn& slot, const std::string& traffic) {
    return NamesCall(slot.call, traffic) || NamesCall(slot.call, traffic + "+") ||
           NamesArea(slot.qth, traffic);
}

void ScanArea() {
    const CheckIn& x = CheckInList[currentSlot];
    for (int k = 1; k <= lastSlot - 1; ++k) {
        const CheckIn& other = CheckInList[k];
        if (other.traffic.empty() || OwnSlot(other, x) || !NamesArea(x.qth, other.traffic))
            continue;
        AnnounceLine(x.name + ", CALL " + other.name + " " + BaseCall(other.call) +
                         ".  HE HAS TRAFFIC FOR YOUR AREA",
                     other, x);
        TrafficPassed(k);
    }
    SetColour(colours.normal);
}

void ScanLookingForYou() {
    if (ListIsEmpty()) return;
    SetColour(colours.prompt);
    const CheckIn& x = CheckInList[currentSlot];
    for (int k = 1; k <= lastSlot - 1; ++k) {
        const CheckIn& other = CheckInList[k];
        if (other.traffic.empty() || OwnSlot(other, x) || !NamesCall(x.call, other.traffic))
            continue;
        AnnounceLine(x.name + " CALL " + other.name + ", " + BaseCall(other.call) +
                         ".  HE IS LOOKING FOR YOU",
                     other, x);
        TrafficPassed(k);
    }
    ScanArea();
}

void MatchTraffic() {
    BlankAlertRows();
    MatchFrom(1, false);
}

void DrawShownAlerts() {
    for (const ShownAlert& alert : shownAlerts) {
        // An alert of a journal that kept no colour was written in the prompt colour.
        SetColour(alert.colour != 0 ? alert.colour : colours.prompt);
        DrawAlert(alert.row - RowsOf(alert.text) + 1, alert.text);
    }
    if (!itemNotOnFrequency.empty()) ShowNotOnFrequency(itemNotOnFrequency);
    SetColour(colours.normal);
}

void GoOnWithTheContactQuestion() {
    if (contactSlot == 0) return;
    const int k = contactSlot;
    AskAboutContact(k);
    MatchFrom(k + 1, true);
}

void CallAlert(int slot) {
    if (ListIsEmpty()) return;
    SetColour(colours.prompt);
    const CheckIn& x = CheckInList[slot];
    bool announced = false;
    for (int k = 1; k <= lastSlot; ++k) {
        const CheckIn& other = CheckInList[k];
        if (other.traffic.empty() || OwnSlot(other, x) || !NamesCall(x.call, other.traffic))
            continue;
        AnnounceLine(
            x.name + " CALL " + other.name + ", " + other.call + ".  HE IS LOOKING FOR YOU", other,
            x);
        TrafficPassed(k);
        announced = true;
    }
    if (!announced) return;
    ResetAlertRow();
    WaitToContinue();
}

void TrafficAlert(int slot) {
    SetColour(colours.prompt);
    const CheckIn& x = CheckInList[slot];
    const std::string item = x.traffic;
    bool matched = false;
    for (int k = 1; k <= lastSlot && !x.traffic.empty(); ++k) {
        const CheckIn& other = CheckInList[k];
        if (OwnSlot(other, x) || !CorrectedTrafficNames(other, x.traffic)) continue;
        AnnounceLine(x.name + ".  GIVE " + other.name + ", " + BaseCall(other.call) + " IN " +
                         other.qth + " A CALL.",
                     x, other);
        TrafficPassed(slot);
        TrafficPassed(k);
        matched = true;
    }
    if (!matched) {
        Locate(21, 28);
        SetColour(colours.highlight);
        PrintText(item + " IS NOT ON FREQUENCY");
        NewLine();
    }
    WaitToContinue();
}
