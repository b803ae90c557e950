#include "checklist/delete_entry.h"

#include <string>
#include <vector>

#include "checklist/candidate_list.h"
#include "net/checkin_list.h"
#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"

namespace {

// Candidates stand on rows 4 to 17; row 18 says when more follow, and the number question
// takes row 19.
constexpr int kLastCandidateRow = 17;

void ShowHeadings() {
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
}

// The slots whose call ends with the key in any of its forms, dropped ones too.
std::vector<int> Candidates(const std::string& key) {
    std::vector<int> candidates;
    for (int s = 1; s <= lastSlot; ++s)
        if (AnyFormEndsWith(CheckInList[s].call, key)) candidates.push_back(s);
    return candidates;
}

// Candidates from the given one on, each with its running number, as many as the rows hold;
// returns the first one left for the next page.
int ShowPage(const std::vector<int>& candidates, int from) {
    BlankRows(4, 19);
    Locate(4, 1);
    const int count = static_cast<int>(candidates.size());
    const int next = ShowCandidates(from, count, kLastCandidateRow, [&](int k) {
        const CheckIn& slot = CheckInList[candidates[k]];
        PrintNumber(k + 1);
        Tab(8);
        PrintText(slot.call);
        Tab(19);
        PrintText(slot.name);
        Tab(32);
        PrintText(slot.qth);
        Tab(55);
        PrintText(slot.traffic);
        NewLine();
    });
    if (next < count)
        ShowNotShown(18, 1,
                     "... AND" + NumberText(count - next) +
                         "MORE ON THE NEXT PAGE: [ENTER] ALONE TO SEE THEM");
    return next;
}

// The chosen candidate's slot; 0 when the operator gives up. The running numbers go on from
// page to page, and any of them may be given on any page.
int ChooseCandidate(const std::vector<int>& candidates) {
    const int count = static_cast<int>(candidates.size());
    for (int from = 0; from < count;) {
        const int next = ShowPage(candidates, from);
        const int number = AskNumber(
            19,
            [count] {
                Locate(19, 15);
                PrintText("WHICH NUMBER DO YOU WISH TO DELETE ( 1  - ");
                PrintNumber(count);
            },
            1, count);
        if (number != 0) return candidates[number - 1];
        from = next;
    }
    return 0;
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

}  // namespace

Entry DeleteCheckIn() {
    SetColour(colours.normal);
    ClearScreen();
    if (ListIsEmpty()) {
        ShowNotice(12, 25, colours.normal, "THERE ARE NO ENTRIES TO DELETE!");
        return Entry::ShowMainScreen;
    }
    Locate(12, 15);
    std::string reply = ReadLine("WHAT CALL DO YOU WISH DELETED");
    if (reply.empty()) return Entry::ShowMainScreen;
    const std::vector<int> candidates = Candidates(UpperCase(reply));
    ShowHeadings();
    if (candidates.empty()) {
        ClearScreen();
        ShowNotice(12, 20, colours.normal, "THAT CALL HAS NOT BEEN ENTERED YET!");
        return Entry::ShowMainScreen;
    }
    int chosen = candidates[0];
    if (candidates.size() == 1) {
        ShowPage(candidates, 0);
    } else {
        chosen = ChooseCandidate(candidates);
        if (chosen == 0) return Entry::ShowMainScreen;
        ShowChosen(CheckInList[chosen]);
    }
    if (!ConfirmDelete()) return Entry::ShowMainScreen;
    RemoveSlot(chosen);
    return Entry::ShowMainScreen;
}
