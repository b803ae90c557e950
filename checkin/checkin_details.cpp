#include "checkin/checkin_details.h"

#include <algorithm>
#include <optional>
#include <string>

#include "checkin/call_entry.h"
#include "checkin/traffic_alerts.h"
#include "journal/journal_writer.h"
#include "logprint/log_sheet.h"
#include "net/checkin_list.h"
#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "net/settings.h"
#include "notepad/note_pad.h"
#include "services/console_services.h"
#include "stationtools/station_file.h"

namespace {

constexpr int kMostTrafficItems = 5;
// The longest item that still leaves room for the cursor mark on its row.
constexpr int kLongestItem = 47;

void ShowTrafficQuestion() {
    Locate(8, 20);
    PrintText("WHAT IS THE TRAFFIC? (IF NONE - PRESS ENTER)");
    NewLine();
}

// The blinking "_" that marks where the item goes on.
void ShowCursorMark() {
    SetColour(colours.highlight + kBlink);
    PrintText("_");
    NewLine();
    SetColour(colours.normal);
}

void ShowLineNumber(int k) {
    Locate(10 + k, 30);
    PrintNumber(k);
    ShowCursorMark();
}

void ShowNotePadHint() {
    Locate(23, 30);
    SetColour(colours.prompt);
    PrintText("ALT - P for Note Pad");
    NewLine();
    SetColour(colours.normal);
}

void ShowItem(int k, const std::string& text) {
    Locate(10 + k, 33);
    PrintText(text);
    ShowCursorMark();
}

// The note pad took the whole screen, or the check-in is carried on after a stop: the
// station, the items so far, passed ones too, and the alerts come back.
void RedrawTrafficScreen(int k) {
    const CheckIn& station = CheckInList[firstSlot];
    ClearScreen();
    Locate(2, 25);
    SetColour(colours.highlight);
    PrintText(station.call + ", " + station.name + " IN " + station.qth);
    NewLine();
    SetColour(colours.normal);
    ShowTrafficQuestion();
    for (int j = 1; j <= k - 1; ++j) {
        Locate(10 + j, 30);
        PrintNumber(j);
        PrintText(CheckInList[firstSlot + j - 1].item);
        NewLine();
    }
    DrawShownAlerts();
}

// One traffic line; returns the item typed, empty when the line was left empty.
std::string ReadTrafficItem(int k) {
    std::string text;
    int keyCount = 0;
    ShowLineNumber(k);
    for (;;) {
        // No keys counted means a fresh line, at the start or after backspacing to nothing, and
        // the hint comes back. The first key counted wipes it again.
        if (keyCount == 0) {
            text.clear();
            ShowNotePadHint();
        }
        std::string key = NextKey();
        if (key == kEnter) {
            if (!text.empty()) {
                // The cursor mark stands just after the text, so one blank there removes it.
                Blanks(10 + k, 33 + Len(text), 1);
                NewLine();
            }
            return text;
        }
        if (ScanCode(key) == kAltP) {
            notePadFromTraffic = true;
            OpenNotePad();
            RedrawTrafficScreen(k);
            ShowLineNumber(k);
            continue;
        }
        if (key == kBackspace && !text.empty()) {
            text.pop_back();
            // Wide enough to take the cursor mark of a long item too.
            Blanks(10 + k, 33, std::max(20, Len(text) + 2));
            NewLine();
            keyCount = std::max(0, keyCount - 1);
        } else {
            std::string typed = key == kBackspace ? "" : UpperCase(key);
            // Tested before the text grows, so a refused key changes neither the text nor
            // keyCount. A full item of 47 takes columns 33 to 79 and leaves 80 for the mark.
            if (Len(text) + Len(typed) > kLongestItem) {
                WarningBeep();
                continue;
            }
            text += typed;
            if (++keyCount == 1) {
                Blanks(23, 30, 30);
                NewLine();
            }
        }
        ShowItem(k, text);
    }
}

// Item k of two or more takes a further slot of the station; no slot past the last may be
// taken.
void TakeTraffic(int firstItem) {
    for (int k = firstItem; k <= kMostTrafficItems; ++k) {
        // Item 1 uses the slot the station already has, so a full list stops only the second and
        // later items.
        if (k >= 2 && ListIsFull()) {
            RefuseForFullList(10 + k, 30);
            break;
        }
        // Taken before the operator types, so the item carries the time its line was opened, not
        // the time of Enter.
        const std::string openedAt = Time();
        const std::string item = ReadTrafficItem(k);
        if (item.empty()) {
            // An empty first line is recorded as no traffic; an empty later line only ends the
            // list.
            if (k == 1) TakeNoTraffic(openedAt);
            break;
        }
        TakeTrafficItem(k, UpperCase(item), openedAt);
        MatchTraffic();
    }
}

void LogTheCheckIn() {
    if (!printLogSheet) return;
    // Caught here so that CloseCheckIn still runs; otherwise the check-in would stay open.
    try {
        PrintCheckInLine(firstSlot);
    } catch (const PrintingGivenUp&) {
        // The operator gave the printing up: the check-in goes on without its line.
    }
}

void TakeTrafficAndClose(int firstItem) {
    TakeTraffic(firstItem);
    LogTheCheckIn();
    CloseCheckIn();
    ClearScreen();
}

// A new station's name and QTH as the station file takes them, "N/A" for an empty answer;
// none when the operator gave the question up.
std::optional<std::string> AskName(const std::string& call) {
    BlankRows(3, 15);
    Locate(8, 22);
    const std::optional<std::string> answer = ReadLineOrEscape("WHAT IS THE NAME");
    if (!answer) return std::nullopt;
    if (answer->empty()) return "N/A";
    const std::string name = UpperCase(*answer);
    Locate(2, Len(call) + 25);
    SetColour(colours.highlight);
    PrintText(", " + name);
    NewLine();
    SetColour(colours.normal);
    BlankRows(3, 15);
    return name;
}

// Row 2 keeps the QTH as typed; the file takes its first 25 characters.
std::optional<std::string> AskQth(const std::string& call, const std::string& name) {
    Locate(6, 3);
    SetColour(colours.prompt);
    PrintText("Be sure the QTH is complete.  It will be logged to the NET-LOG.DAT file.");
    NewLine();
    SetColour(colours.normal);
    Locate(8, 22);
    const std::optional<std::string> answer = ReadLineOrEscape("WHAT IS THE QTH");
    if (!answer) return std::nullopt;
    if (answer->empty()) return "N/A";
    const std::string qth = UpperCase(*answer);
    Locate(2, Len(call) + 25 + 2 + Len(name));
    SetColour(colours.highlight);
    PrintText(" IN " + qth);
    NewLine();
    SetColour(colours.normal);
    BlankRows(3, 15);
    return Left(qth, 25);
}

}  // namespace

bool AskNewStation() {
    const std::string call = CheckInList[currentSlot].call;
    const std::optional<std::string> name = AskName(call);
    if (!name) return false;
    const std::optional<std::string> qth = AskQth(call, *name);
    if (!qth) return false;
    SetStation(*name, *qth);

    const int failure = AddNewStation({call, *name, *qth});
    Journal(StationAdded{call, *name, *qth});
    // A file the operator can mend does not cost the net its check-in: the station is kept in
    // memory until a write of NET-LOG.DAT succeeds.
    if (failure != 0)
        ShowNotice(12, 14, colours.highlight,
                   call + " IS NOT SAVED IN NET-LOG.DAT: " + ErrorCause(failure), ErrorBeep);
    if (!ListIsEmpty()) ScanArea();
    FinishCheckIn();
    return true;
}

void FinishCheckIn() {
    // Confirmed before any traffic is asked, because ResumeCheckIn carries on only a confirmed
    // check-in and sends one merely begun back to typing.
    ConfirmCheckIn();
    BlankRows(3, 15);
    ScanLookingForYou();
    ShowTrafficQuestion();
    TakeTrafficAndClose(1);
}

void ContinueCheckIn() {
    const int next = trafficItemsTaken + 1;
    RedrawTrafficScreen(next);
    GoOnWithTheContactQuestion();
    TakeTrafficAndClose(next);
}
