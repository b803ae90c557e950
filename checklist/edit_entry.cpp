#include "checklist/edit_entry.h"

#include <algorithm>
#include <string>
#include <vector>

#include "checkin/traffic_alerts.h"
#include "checklist/candidate_list.h"
#include "net/checkin_list.h"
#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"
#include "stationtools/call_lookup.h"
#include "stationtools/station_file.h"

namespace {

// The match list stands on rows 5 to 17; row 18 says when there are more, and the number
// question takes row 19.
constexpr int kLastMatchRow = 17;

Entry Leave() {
    SetColour(colours.normal);
    return Entry::ShowMainScreen;
}

void ShowFieldHeadings() {
    Tab(8);
    PrintText("1 - CALL");
    Tab(20);
    PrintText("2 - NAME");
    Tab(35);
    PrintText("3 - QTH");
    Tab(50);
    PrintText("4 - TRAFFIC");
    Tab(68);
    PrintText("5 - RETURN");
    NewLine();
}

// The fields of a slot from column 12 of the row the cursor stands on.
void ShowFields(const CheckIn& slot) {
    Tab(12);
    PrintText(slot.call);
    Tab(23);
    PrintText(slot.name);
    Tab(37);
    PrintText(slot.qth);
    Tab(55);
    PrintText(slot.traffic);
    NewLine();
}

// The slots whose call ends with the key. A dropped station's call ends in " *", so only a
// key that ends so finds it.
std::vector<int> Matches(const std::string& key) {
    std::vector<int> matches;
    for (int s = 1; s <= lastSlot; ++s)
        if (CallEndsWith(CheckInList[s].call, key)) matches.push_back(s);
    return matches;
}

// A key that many calls end with would run the list off the screen: what does not fit is
// counted and named on row 18 instead.
void ShowMatches(const std::vector<int>& matches) {
    ClearScreen();
    Locate(3, 1);
    PrintText("#");
    ShowFieldHeadings();
    Locate(5, 1);
    const int count = static_cast<int>(matches.size());
    const int shown = ShowCandidates(0, count, kLastMatchRow, [&](int k) {
        PrintNumber(matches[k]);
        ShowFields(CheckInList[matches[k]]);
    });
    if (shown < count)
        ShowNotShown(18, 1,
                     "... AND" + NumberText(count - shown) +
                         "MORE NOT SHOWN: TYPE MORE OF THE CALL, OR ANY SLOT NUMBER");
}

// Only a matching slot may be chosen, by its number: the matches of a station that checked
// in more than once are not consecutive slots. Those left off the screen can be chosen too,
// as row 18 says. 0 when the operator gives up.
int AskSlotNumber(const std::vector<int>& matches) {
    SetColour(colours.highlight);
    return AskNumber(
        19,
        [&matches] {
            Locate(19, 20);
            PrintText("WHICH NUMBER DO YOU WISH TO EDIT (");
            PrintNumber(matches.front());
            PrintText(" - ");
            PrintNumber(matches.back());
        },
        matches.front(), matches.back(),
        [&matches](int slot) { return std::ranges::find(matches, slot) != matches.end(); });
}

// What a corrected field is written over, up to the row's last column: a longer old value
// would otherwise show its end after the new one.
void BlankToRowEnd(int row, int column) { Blanks(row, column, kColumns - column + 1); }

// Row 16 is wiped too, lest a row of a long match list stay behind.
void ShowSlot(int target) {
    BlankRows(16, 23);
    BlankRows(3, 15);
    Locate(3, 1);
    ShowFieldHeadings();
    NewLine();
    ShowFields(CheckInList[target]);
}

int AskField() {
    Locate(8, 4);
    PrintText("WHICH FIELD DO YOU WISH TO CHANGE: ");
    NewLine();
    for (;;) {
        std::string key = NextKey();
        if (key == kEnter || key == kEscape) return 5;
        const double field = Val(key);
        if (field >= 1 && field <= 5) return static_cast<int>(field);
        WarningBeep();
    }
}

// The call stays as typed; name and QTH come from the station file when it knows the call.
bool CorrectCallSign(int target) {
    std::string reply = ReadLine("WHAT IS THE CORRECT CALL SIGN");
    if (reply.empty()) return false;
    CorrectCall(target, UpperCase(reply));
    if (const int record = LookUpCall(CheckInList[target].call); record != 0) {
        CorrectName(target, std::string(StationFile.Name(record)));
        CorrectQth(target, std::string(StationFile.Qth(record)));
        BlankRows(17, 23);
    }
    BlankToRowEnd(5, 1);
    Locate(5, 1);
    ShowFields(CheckInList[target]);
    CallAlert(target);
    return true;
}

// The reply, upper-cased, goes into the slot through correct; an empty one changes nothing.
bool CorrectText(const std::string& question, int target,
                 void (*correct)(int, const std::string&)) {
    std::string reply = ReadLine(question);
    if (reply.empty()) return false;
    correct(target, UpperCase(reply));
    return true;
}

bool CorrectTrafficItem(int target) {
    if (!CorrectText("WHAT IS THE CORRECT TRAFFIC", target, CorrectTraffic)) return false;
    BlankToRowEnd(5, 53);
    Locate(5, 53);
    PrintText(CheckInList[target].traffic);
    TrafficAlert(target);
    return true;
}

// One field after another until the operator leaves with 5, Enter or Escape, or gives an
// empty answer.
Entry EditFields(int target) {
    for (;;) {
        const int field = AskField();
        Blanks(6, 1, 79);
        Locate(13, 7);
        bool corrected = false;
        switch (field) {
        case 1: corrected = CorrectCallSign(target); break;
        case 2: corrected = CorrectText("WHAT IS THE CORRECT NAME", target, CorrectName); break;
        case 3: corrected = CorrectText("WHAT IS THE CORRECT QTH", target, CorrectQth); break;
        case 4: corrected = CorrectTrafficItem(target); break;
        default: break;
        }
        if (!corrected) return Leave();
        SetColour(colours.prompt);
        ShowSlot(target);
    }
}

}  // namespace

Entry EditCheckIn() {
    SetColour(colours.prompt);
    ClearScreen();
    if (ListIsEmpty()) {
        ShowNotice(12, 25, colours.highlight, "THERE ARE NO ENTRIES TO EDIT!");
        return Entry::ShowMainScreen;
    }
    Locate(10, 24);
    std::string reply = ReadLine("WHAT CALL DO YOU WISH TO EDIT");
    if (reply.empty()) return Leave();
    const std::vector<int> matches = Matches(UpperCase(reply));
    ShowMatches(matches);
    if (matches.empty()) {
        SetColour(colours.highlight);
        ClearScreen();
        ShowNotice(12, 20, colours.highlight, "THAT CALL HAS NOT BEEN ENTERED YET!");
        return Leave();
    }
    if (matches.size() == 1) return EditFields(matches.front());
    const int target = AskSlotNumber(matches);
    if (target == 0) return Leave();
    SetColour(colours.prompt);
    ShowSlot(target);
    return EditFields(target);
}
