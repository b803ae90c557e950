/*
 * Sends the keystrokes of a whole check-in through a Scenario and reads its screens back; known
 * and new stations differ only in the keys before the traffic, which both enter alike.
 */
#include "harness/checkins.h"

namespace {

void TypeTraffic(Scenario& s, const std::vector<std::string>& items) {
    for (const std::string& item : items) s.type(item).enter();
    // Fewer than five items need a closing Enter on an empty item; none follows a fifth.
    if (items.size() < 5) s.enter();
}

}  // namespace

void CheckInKnown(Scenario& s, const std::string& call, const std::vector<std::string>& items) {
    s.type(call).enter().enter();  // the call, then Enter on the empty field
    s.enter();                     // confirmed
    TypeTraffic(s, items);
}

void CheckInNew(Scenario& s, const std::string& call, const std::string& name,
                const std::string& qth, const std::vector<std::string>& items) {
    s.type(call).enter().enter().enter();
    s.type(name).enter().type(qth).enter();
    TypeTraffic(s, items);
}

std::string PausedText(Scenario& s, int row, int column, int length) {
    // Columns count from 1, string positions from 0.
    return RowOf(s.pauseScreen(), row).substr(column - 1, length);
}

void ExpectMainScreen(Scenario& s, int promptRow) {
    s.expectRow(1, 3, "MENU - (Alt Keys - except [ENTER])");
    s.expectRow(promptRow, 24, "ENTER CALL? _");
}
