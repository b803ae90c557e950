#include "checkin/previous_count.h"

#include "net/colour_scheme.h"
#include "net/console_state.h"
#include "net/screen_helpers.h"
#include "services/console_services.h"

namespace {

// The count row has room for a total of five digits after "TOTAL COUNT: "; a previous count
// of four digits keeps it there with a full check-in list on top.
constexpr double kLargestCount = 9999;

bool IsCount(const std::string& answer) {
    for (char c : answer)
        if (c < '0' || c > '9') return false;
    return Val(answer) <= kLargestCount;
}

// The wipes below reach column 78 of the question's row at most; an answer runs on to the
// end of the row.
void WipeLongAnswer() { Blanks(21, 75, 6); }

}  // namespace

void AskPreviousCount() {
    for (;;) {
        Locate(21, 25);
        SetColour(colours.highlight);
        const std::string answer = ReadLine("WHAT IS THE PREVIOUS COUNT");
        WipeLongAnswer();
        if (answer.empty()) {
            Blanks(21, 10, 45);
            NewLine();
            SetColour(colours.normal);
            return;
        }
        if (IsCount(answer)) {
            SetPreviousCount(Val(answer));
            break;
        }
        WarningBeep();
        Blanks(21, 36, 43);
        NewLine();
    }
    Blanks(21, 25, 50);
    NewLine();
    if (previousCount == 0) {
        Blanks(23, 1, 34);
        Blanks(23, 61, 20);
    }
}
