/*
 * Replays slots as list operations, each check-in closed before the next begins.
 */
#include "harness/list_fixture.h"

void PutOnList(const std::vector<CheckIn>& slots) {
    int item = 0;
    for (const CheckIn& slot : slots) {
        // For slots A, A+, B: A takes item 1, A+ item 2, B closes A's check-in, and the end of the
        // loop closes B's.
        if (IsFurtherSlot(slot.call)) {
            TakeTrafficItem(++item, slot.traffic, slot.time);
            continue;
        }
        if (item > 0) CloseCheckIn();
        BeginCheckInOf(slot.call, slot.name, slot.qth);
        ConfirmCheckIn();
        item = 1;
        if (slot.traffic.empty())
            TakeNoTraffic(slot.time);
        else
            TakeTrafficItem(item, slot.traffic, slot.time);
    }
    if (item > 0) CloseCheckIn();
}

// Leaves the check-in unconfirmed; PutOnList confirms it.
void BeginCheckInOf(const std::string& call, const std::string& name, const std::string& qth) {
    TypeIntoCallField(call);
    TakeTypedCall();
    ClearScratchPad();
    BeginCheckIn();
    SetStation(name, qth);
}
