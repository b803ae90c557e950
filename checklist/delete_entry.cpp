#include "checklist/delete_entry.h"

#include <string>
#include <vector>

#include "net/colour_scheme.h"
#include "net/console_state.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"

namespace {

// Candidates stand on rows 4 to 17; row 18 says when there are more, and the number question
// takes row 19.
constexpr int kLastCandidateRow = 17;

// Any of the four forms a slot's call takes: C, C "+", and both after a drop.
bool IsCandidate(const std::string& call, const std::string& key) {
    return call.ends_with(key) || call.ends_with(key + "+") || call.ends_with(key + " *") ||
           call.ends_with(key + "+ *");
}

// The candidates' slots, each shown with its running number as long as the rows hold them;
// the number of those shown is what the operator can choose from.
std::vector<int> ShowCandidates(const std::string& key, int& shown) {
    ClearScreen();
    Locate(2, 1);
    PrintText(" #");
    Tab(9);
    PrintText("CALL");
    Tab(19);
    PrintText("NAME");
    Tab(35);
    PrintText("QTH");
    Tab(57);
    PrintText("TRAFFIC");
    NewLine();
    Locate(4, 1);
    std::vector<int> candidates;
    shown = 0;
    for (int s = 1; s <= lastSlot; ++s) {
        const CheckIn& slot = CheckInList[s];
        if (!IsCandidate(slot.call, key)) continue;
        candidates.push_back(s);
        if (Screen().cursorRow > kLastCandidateRow) continue;
        shown = static_cast<int>(candidates.size());
        PrintNumber(shown);
        Tab(8);
        PrintText(slot.call);
        Tab(19);
        PrintText(slot.name);
        Tab(32);
        PrintText(slot.qth);
        Tab(55);
        PrintText(slot.traffic);
        NewLine();
    }
    if (shown < static_cast<int>(candidates.size())) {
        Blanks(18, 1, 79);
        Locate(18, 1);
        PrintText("... AND" + NumberText(static_cast<double>(candidates.size() - shown)) +
                  "MORE NOT SHOWN: TYPE MORE OF THE CALL TO SEE THEM");
        NewLine();
    }
    return candidates;
}

// The running number of the chosen candidate; 0 when the operator gives up.
int AskNumber(int shown) {
    for (;;) {
        Locate(19, 15);
        PrintText("WHICH NUMBER DO YOU WISH TO DELETE ( 1  - ");
        PrintNumber(shown);
        std::string reply = ReadLine(")");
        if (reply.empty()) return 0;
        const double v = Val(reply);
        if (v >= 1 && v <= shown && v == Int(v)) return static_cast<int>(v);
        WarningBeep();
        Blanks(19, 62, 18);  // the refused reply, however long
    }
}

void ShowChosen(const CheckIn& slot) {
    ClearScreen();
    Locate(2, 4);
    Tab(10);
    PrintText("CALL");
    Tab(20);
    PrintText("NAME");
    Tab(40);
    PrintText("QTH");
    Tab(60);
    PrintText("TRAFFIC");
    NewLine();
    NewLine();
    Tab(10);
    PrintText(slot.call);
    Tab(20);
    PrintText(slot.name);
    Tab(35);
    PrintText(slot.qth);
    Tab(55);
    PrintText(slot.traffic);
    NewLine();
}

bool ConfirmDelete() {
    for (;;) {
        Locate(14, 15);
        PrintText("ARE YOU SURE YOU WISH TO DELETE THIS ENTRY (Y/N)?");
        std::string key = UpperCase(NextKey());
        if (key == "Y") return true;
        if (key == "N") return false;
        WarningBeep();
    }
}

// The station still has a slot when some call is its own in another form, or begins with
// the deleted call.
bool StationStillListed(const std::string& deleted) {
    for (int s = 1; s <= lastSlot; ++s) {
        const std::string& c = CheckInList[s].call;
        if (deleted == c + " *" || deleted == c + "+ *" || deleted == c + "+" ||
            c.starts_with(deleted))
            return true;
    }
    return false;
}

// An open batch moves down with the list, its typed calls with it. A call of the batch
// itself that is taken out leaves the batch starting where it did, so no completed check-in
// is taken for a pending one.
void RemoveSlot(int chosen) {
    for (int k = chosen; k <= lastSlot - 1; ++k) CheckInList[k] = CheckInList[k + 1];
    CheckInList[lastSlot] = CheckIn{};
    --currentSlot;
    --lastSlot;
    if (chosen < pendingStart) --pendingStart;
}

}  // namespace

Entry DeleteCheckIn() {
    SetColour(colours.normal);
    ClearScreen();
    if (currentSlot == 1) {
        Locate(12, 25);
        PrintText("THERE ARE NO ENTRIES TO DELETE!");
        Delay(3);
        return Entry::ShowMainScreen;
    }
    Locate(12, 15);
    std::string reply = ReadLine("WHAT CALL DO YOU WISH DELETED");
    if (reply.empty()) return Entry::ShowMainScreen;
    int shown = 0;
    const std::vector<int> candidates = ShowCandidates(UpperCase(reply), shown);
    if (candidates.empty()) {
        ClearScreen();
        Locate(12, 20);
        PrintText("THAT CALL HAS NOT BEEN ENTERED YET!");
        Delay(3);
        SetColour(colours.normal);
        return Entry::ShowMainScreen;
    }
    int chosen = candidates[0];
    if (candidates.size() > 1) {
        const int number = AskNumber(shown);
        if (number == 0) return Entry::ShowMainScreen;
        chosen = candidates[number - 1];
        ShowChosen(CheckInList[chosen]);
    }
    const std::string deleted = CheckInList[chosen].call;
    if (!ConfirmDelete()) return Entry::ShowMainScreen;
    RemoveSlot(chosen);
    if (!StationStillListed(deleted)) --yourCount;
    return Entry::ShowMainScreen;
}
