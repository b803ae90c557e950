#include "checklist/list_entries.h"

#include "net/checkin_list.h"
#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"

namespace {

constexpr int kRowsOnPage = 15;

// The first page's QTH heading stands two columns right of its data; the later pages line
// it up with the data.
void ShowHeading(int qthColumn) {
    Locate(3, 1);
    Tab(10);
    PrintText("CALL");
    Tab(20);
    PrintText("NAME");
    Tab(qthColumn);
    PrintText("QTH");
    Tab(55);
    PrintText("TRAFFIC");
    Tab(74);
    PrintText("TIME");
    NewLine();
    PrintText(Repeat(79, "-"));
    NewLine();
}

// A field that reaches the next field's column pushes the rest of the row onto the next
// screen line.
void ShowSlot(const CheckIn& slot) {
    Tab(10);
    PrintText(slot.call);
    Tab(20);
    PrintText(slot.name);
    Tab(35);
    PrintText(slot.qth);
    Tab(55);
    PrintText(slot.traffic);
    Tab(72);
    PrintText(slot.time);
    NewLine();
}

void WaitForNextPage() {
    Locate(23, 26);
    SetColour(colours.highlight);
    PrintText("(PRESS ANY KEY TO CONTINUE LISTING)");
    SetColour(colours.normal);
    NextKey();
    ClearScreen();
    ShowHeading(35);
}

}  // namespace

void ReturnPrompt() {
    Locate(23, 20);
    SetColour(colours.highlight);
    PrintText("HIT ANY KEY TO RETURN TO THE SCRATCH PAD!");
    NewLine();
    SetColour(colours.normal);
    NextKey();
}

Entry ListCheckIns() {
    SetColour(colours.normal);
    ClearScreen();
    if (ListIsEmpty()) {
        ShowNotice(12, 26, colours.highlight, "THERE ARE NO ENTRIES TO LIST");
        return Entry::ShowMainScreen;
    }
    ShowHeading(37);
    int rowsOnPage = 0;
    for (int slot = 1; slot <= lastSlot; ++slot) {
        ShowSlot(CheckInList[slot]);
        // A last page that is exactly full needs no prompt.
        if (++rowsOnPage == kRowsOnPage && slot != lastSlot) {
            WaitForNextPage();
            rowsOnPage = 0;
        }
    }
    NewLine();
    SetColour(colours.highlight);
    Tab(28);
    PrintText("END OF LIST SO FAR.....");
    NewLine();
    ReturnPrompt();
    return Entry::ShowMainScreen;
}
