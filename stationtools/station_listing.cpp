#include "stationtools/station_listing.h"

#include <algorithm>

#include "net/colour_scheme.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"
#include "stationtools/station_file.h"
#include "stationtools/station_table.h"

namespace {

// The last digit of a record number stands in column 6, so that the numbers of a page line
// up; a number of more than five digits starts further left, and one too long for the room
// before the call pushes the call along rather than onto the next row.
void ShowNumberedRow(int k, int r) {
    const std::string number = std::to_string(r);
    const int column = std::max(1, 7 - Len(number));
    Locate(4 + k, column);
    PrintText(number);
    if (column + Len(number) < 10) {
        Tab(10);
    } else {
        PrintText(" ");
    }
    ShowStationFields(StationFile.Record(r));
}

void ShowPageHints(int r, int n) {
    Locate(23, 3);
    SetColour(colours.highlight);
    if (r > kTableRows) PrintText("\"PgUp\" FOR PREVIOUS PAGE");
    if (n > kTableRows && r <= kTableRows) {
        SetColour(colours.highlight + kBlink);
        PrintText(" FIRST PAGE OF DATA");
        SetColour(colours.highlight);
    }
    Tab(28);
    PrintText("-   \"ESC\" FOR MENU    -");
    if (r == n) SingleBeep();
    if (r < n) {
        PrintText("\"PgDn\" FOR NEXT PAGE");
        NewLine();
    } else if (n > kTableRows) {
        SetColour(colours.highlight + kBlink);
        PrintText("    END OF DATA");
        SetColour(colours.highlight);
    }
    SetColour(colours.normal);
}

// The page prompt under a page that ends with record r and holds rows records: the first
// record of the page to show next, or 0 when the listing ends. Pages begin at records 1, 16,
// 31 and so on, so PgUp always lands on the first record of the page before.
int PagePrompt(int r, int rows) {
    const int n = StationCount();
    ShowPageHints(r, n);
    for (;;) {
        const std::string key = UpperCase(NextKey());
        if (key == ExtendedKey(kPgUp)) {
            if (n <= kTableRows) {
                ErrorBeep();
                continue;
            }
            const int pageStart = r - rows + 1;
            if (pageStart > 1) return pageStart - kTableRows;
        }
        if (key == ExtendedKey(kPgDn) && r < n) return r + 1;
        if (key == kEscape) return 0;
        ErrorBeep();
    }
}

}  // namespace

void ListAllStations() {
    int first = 1;
    while (first != 0) {
        ShowTableHeading();
        const int last = std::min(first + kTableRows - 1, StationCount());
        for (int r = first; r <= last; ++r) ShowNumberedRow(r - first + 1, r);
        const int next = PagePrompt(last, last - first + 1);
        if (next == 1) SingleBeep();
        first = next;
    }
    SetColour(colours.normal);
}
