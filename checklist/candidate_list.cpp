/*
 * Lets callers list and pick numbered candidates: their callbacks draw the rows and the question,
 * while this code decides how many fit and which replies count.
 */
#include "checklist/candidate_list.h"

#include "net/screen_helpers.h"
#include "services/console_services.h"

int ShowCandidates(int from, int count, int lastRow, const std::function<void(int)>& show) {
    int k = from;
    // The limit holds only if show moves the cursor down a row each time.
    for (; k < count && Screen().cursorRow <= lastRow; ++k) show(k);
    return k;
}

void ShowNotShown(int row, int column, const std::string& text) {
    Blanks(row, 1, 79);
    Locate(row, column);
    PrintText(text);
    NewLine();
}

int AskNumber(int row, const std::function<void()>& ask, int lowest, int highest,
              const std::function<bool(int)>& listed) {
    for (;;) {
        ask();
        const std::string reply = ReadLine(")");
        if (reply.empty()) return 0;
        const double v = Val(reply);
        // The range is tested before the cast, and listed sees only whole numbers: 2.5 is refused
        // first.
        if (v >= lowest && v <= highest && v == Int(v) && (!listed || listed(static_cast<int>(v))))
            return static_cast<int>(v);
        WarningBeep();
        Blanks(row, 1, 79);  // the refused reply, however long
    }
}
