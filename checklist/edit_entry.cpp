#include "checklist/edit_entry.h"

#include <string>

#include "checkin/traffic_alerts.h"
#include "net/colour_scheme.h"
#include "net/console_state.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"
#include "stations/call_lookup.h"
#include "stations/station_file.h"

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

// A dropped station's call ends in " *", so only a key that ends so finds it.
bool Matches(const std::string& call, const std::string& key) {
    return call.ends_with(key) || call.ends_with(key + "+");
}

struct MatchList {
    int count = 0;
    int first = 0;
    int last = 0;
};

// A key that many calls end with would run the list off the screen: what does not fit is
// counted and named on row 18 instead.
MatchList ShowMatches(const std::string& key) {
    ClearScreen();
    Locate(3, 1);
    PrintText("#");
    ShowFieldHeadings();
    Locate(5, 1);
    MatchList matches;
    int hidden = 0;
    for (int s = 1; s <= lastSlot; ++s) {
        if (!Matches(CheckInList[s].call, key)) continue;
        if (++matches.count == 1) matches.first = s;
        matches.last = s;
        if (Screen().cursorRow > kLastMatchRow) {
            ++hidden;
            continue;
        }
        PrintNumber(s);
        ShowFields(CheckInList[s]);
    }
    if (hidden > 0) {
        Blanks(18, 1, 79);
        Locate(18, 1);
        PrintText("... AND" + NumberText(hidden) +
                  "MORE NOT SHOWN: TYPE MORE OF THE CALL, OR ANY SLOT NUMBER");
        NewLine();
    }
    return matches;
}

// Any slot in use may be chosen by its number, listed or not; anything else is refused and
// the question asked again. 0 when the operator gives up.
int AskSlotNumber(const MatchList& matches) {
    SetColour(colours.highlight);
    for (;;) {
        Locate(19, 20);
        PrintText("WHICH NUMBER DO YOU WISH TO EDIT (");
        PrintNumber(matches.first);
        PrintText(" - ");
        PrintNumber(matches.first + matches.count - 1);
        std::string reply = ReadLine(")");
        if (reply.empty()) return 0;
        const double v = Val(reply);
        if (v >= 1 && v <= lastSlot && v == Int(v)) return static_cast<int>(v);
        WarningBeep();
        Blanks(19, 1, 79);
    }
}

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
bool CorrectCall(int target) {
    std::string reply = ReadLine("WHAT IS THE CORRECT CALL SIGN");
    if (reply.empty()) return false;
    CheckIn& slot = CheckInList[target];
    slot.call = UpperCase(reply);
    LookUpCall(slot.call);
    if (found) {
        slot.name = StationFile.Name(foundRecord);
        slot.qth = StationFile.Qth(foundRecord);
        BlankRows(17, 23);
    }
    found = false;
    Blanks(5, 1, 79);
    Locate(5, 1);
    ShowFields(slot);
    CallAlert(target);
    return true;
}

bool CorrectText(const std::string& question, std::string& field) {
    std::string reply = ReadLine(question);
    if (reply.empty()) return false;
    field = UpperCase(reply);
    return true;
}

bool CorrectTraffic(int target) {
    CheckIn& slot = CheckInList[target];
    if (!CorrectText("WHAT IS THE CORRECT TRAFFIC", slot.traffic)) return false;
    Blanks(5, 53, 20);
    Locate(5, 53);
    PrintText(slot.traffic);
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
        CheckIn& slot = CheckInList[target];
        switch (field) {
        case 1: corrected = CorrectCall(target); break;
        case 2: corrected = CorrectText("WHAT IS THE CORRECT NAME", slot.name); break;
        case 3: corrected = CorrectText("WHAT IS THE CORRECT QTH", slot.qth); break;
        case 4: corrected = CorrectTraffic(target); break;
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
    if (currentSlot == 1) {
        Locate(12, 25);
        SetColour(colours.highlight);
        PrintText("THERE ARE NO ENTRIES TO EDIT!");
        SetColour(colours.normal);
        Delay(3);
        return Entry::ShowMainScreen;
    }
    Locate(10, 24);
    std::string reply = ReadLine("WHAT CALL DO YOU WISH TO EDIT");
    if (reply.empty()) return Leave();
    const MatchList matches = ShowMatches(UpperCase(reply));
    if (matches.count == 0) {
        SetColour(colours.highlight);
        ClearScreen();
        Locate(12, 20);
        PrintText("THAT CALL HAS NOT BEEN ENTERED YET!");
        Delay(3);
        return Leave();
    }
    if (matches.count == 1) return EditFields(matches.last);
    const int target = AskSlotNumber(matches);
    if (target == 0) return Leave();
    SetColour(colours.prompt);
    ShowSlot(target);
    return EditFields(target);
}
