#include "checklist/list_traffic.h"

#include "checklist/list_entries.h"
#include "net/checkin_list.h"
#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"

namespace {

// Traffic lines stand on rows 5 to 22: row 23 belongs to the prompts below them.
constexpr int kLastLineRow = 22;

void ShowHeading() {
    SetColour(colours.normal);
    Locate(3, 1);
    PrintText(" THIS IS A LIST OF ALL THE TRAFFIC WE ARE LOOKING FOR");
    NewLine();
    PrintText(Repeat(79, "*"));
    NewLine();
    SetColour(colours.highlight);
}

// A long net holds more items than one screen; rather than let the first ones scroll away,
// the list pages like the list of entries.
void MakeRoomFor(const std::string& line) {
    const int rows = (Len(line) + kColumns - 1) / kColumns;
    if (Screen().cursorRow + rows - 1 <= kLastLineRow) return;
    Locate(23, 26);
    PrintText("(PRESS ANY KEY TO CONTINUE LISTING)");
    NextKey();
    ClearScreen();
    ShowHeading();
}

}  // namespace

Entry ListTraffic() {
    SetColour(colours.normal);
    ClearScreen();
    if (ListIsEmpty()) {
        ShowNotice(12, 20, colours.highlight, "THERE ARE NO ENTRIES TO LIST TRAFFIC FOR!");
        return Entry::ShowMainScreen;
    }
    ShowHeading();
    bool anyTraffic = false;
    for (int slot = 1; slot <= lastSlot; ++slot) {
        const CheckIn& checkIn = CheckInList[slot];
        if (checkIn.traffic.empty()) continue;
        anyTraffic = true;
        std::string line = "  " + checkIn.traffic + " - Listed by " + BaseCall(checkIn.call);
        MakeRoomFor(line);
        PrintText(line);
        NewLine();
    }
    if (!anyTraffic) {
        ClearScreen();
        ShowNotice(12, 17, colours.highlight, "There is not traffic on the hook at this time.");
        return Entry::ShowMainScreen;
    }
    ReturnPrompt();
    return Entry::ShowMainScreen;
}
