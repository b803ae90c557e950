#include "console/net_replay.h"

#include <algorithm>
#include <map>
#include <string>

#include "checkin/call_entry.h"
#include "journal/journal_writer.h"
#include "net/checkin_list.h"
#include "net/console_state.h"
#include "notepad/note_pad.h"

namespace {

struct Fields {
    const JournalLine& line;
    const std::string& Text(size_t i) const {
        static const std::string none;
        return i < line.fields.size() ? line.fields[i] : none;
    }
    // A whole number from low to high; false for anything else.
    bool Number(size_t i, int low, int high, int& n) const {
        const std::string& text = Text(i);
        if (text.empty() || text.size() > 6) return false;
        n = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return false;
            n = n * 10 + (c - '0');
        }
        return n >= low && n <= high;
    }
    // The first field, once the line is known to hold a number there.
    int First() const {
        int n = 0;
        Number(0, 0, 999999, n);
        return n;
    }
};

// ---- When a line's operation could have been made -------------------------------------------

bool NoCheckInUnderWay(const Fields&) { return checkInStage == CheckInStage::none; }
bool CheckInBegun(const Fields&) { return checkInStage == CheckInStage::begun; }
bool CheckInConfirmed(const Fields&) { return checkInStage == CheckInStage::confirmed; }
bool Always(const Fields&) { return true; }

// A call typed into the batch waits in the slot to be completed.
bool TypedCallWaitsAt(int slot) {
    return slot <= lastSlot && !CheckInList[slot].scratchCall.empty();
}

bool CanType(const Fields& f) {
    // Between two check-ins of a batch the call field stands on the next call to be
    // completed, which the console goes on to at once: no call is typed over it.
    return NoCheckInUnderWay(f) && !TypedCallWaitsAt(currentSlot) && !CallFieldIsPastTheList() &&
           FollowsCallRules(f.Text(0)) && currentSlot - pendingStart < 10;
}

bool CanBegin(const Fields& f) {
    // A call typed into the batch waits at its start: after a check-in closes, the call field
    // stands there too, as the next one is begun at once.
    return NoCheckInUnderWay(f) && TypedCallWaitsAt(pendingStart);
}

bool CanTakeItem(const Fields& f) {
    int k;
    return CheckInConfirmed(f) && f.Number(0, 1, 5, k) && k == trafficItemsTaken + 1 &&
           !(k >= 2 && ListIsFull()) && !f.Text(1).empty();
}

bool CanTakeNoTraffic(const Fields& f) { return CheckInConfirmed(f) && trafficItemsTaken == 0; }

// The first field numbers a slot the list holds.
bool ListedSlot(const Fields& f) {
    int slot;
    return f.Number(0, 1, lastSlot, slot);
}

// The first field numbers a slot that holds a call typed or checked in, and no check-in is
// under way: a change made by a list command.
bool TakenSlot(const Fields& f) {
    int slot;
    return NoCheckInUnderWay(f) && f.Number(0, 1, currentSlot - 1, slot);
}

bool NamesAStation(const Fields& f) { return !f.Text(0).empty(); }

bool AlertRow(const Fields& f) {
    int row;
    return f.Number(0, 17, 22, row);
}

bool Count(const Fields& f) {
    int count;
    return f.Number(0, 0, 9999, count);
}

bool NextNoteLine(const Fields& f) {
    int n;
    return f.Number(0, 1, 15, n) && n == lineCount + 1;
}

// A stored line, or the one being typed below them.
bool NoteLine(const Fields& f) {
    int n;
    return f.Number(0, 1, std::min(lineCount + 1, 16), n);
}

bool NoteLineOfAPadInUse(const Fields& f) { return lineCount >= 1 && NoteLine(f); }

// ---- The operations, by the kind of line they write --------------------------------------------

struct Replay {
    bool (*allowed)(const Fields&);
    void (*replay)(const Fields&);
};

using F = const Fields&;

const std::map<std::string, Replay>& Replays() {
    static const std::map<std::string, Replay> replays = {
        // The batch of typed calls and the completion of its check-ins.
        {"TYPED",
         {CanType,
          [](F f) {
              ClearCallField();
              TypeIntoCallField(f.Text(0));
              TakeTypedCall();
          }}},
        {"COMPLETING", {NoCheckInUnderWay, [](F) { ClearScratchPad(); }}},
        {"BEGIN", {CanBegin, [](F) { BeginCheckIn(); }}},
        {"TYPED-AS", {CheckInBegun, [](F f) { ReplaceTypedCall(f.Text(0)); }}},
        {"LOGGED-AS", {CheckInBegun, [](F f) { LogCallAs(f.Text(0)); }}},
        {"STATION", {CheckInBegun, [](F f) { SetStation(f.Text(0), f.Text(1)); }}},
        {"SCRATCHED", {CheckInBegun, [](F) { ScratchPendingCall(); }}},
        {"MORE", {CheckInBegun, [](F) { ReturnToTyping(); }}},
        {"CONFIRMED", {CheckInBegun, [](F) { ConfirmCheckIn(); }}},
        {"TRAFFIC", {CanTakeItem, [](F f) { TakeTrafficItem(f.First(), f.Text(1), f.Text(2)); }}},
        {"NO-TRAFFIC", {CanTakeNoTraffic, [](F f) { TakeNoTraffic(f.Text(0)); }}},
        {"CHECKED-IN", {CheckInConfirmed, [](F) { CloseCheckIn(); }}},
        // Changes to slots already taken.
        {"PASSED", {ListedSlot, [](F f) { TrafficPassed(f.First()); }}},
        {"CANCELLED", {TakenSlot, [](F f) { CancelTraffic(f.First()); }}},
        {"DROPPED", {NamesAStation, [](F f) { DropStation(f.Text(0)); }}},
        {"CALL-CORRECTED", {TakenSlot, [](F f) { CorrectCall(f.First(), f.Text(1)); }}},
        {"NAME-CORRECTED", {TakenSlot, [](F f) { CorrectName(f.First(), f.Text(1)); }}},
        {"QTH-CORRECTED", {TakenSlot, [](F f) { CorrectQth(f.First(), f.Text(1)); }}},
        {"TRAFFIC-CORRECTED", {TakenSlot, [](F f) { CorrectTraffic(f.First(), f.Text(1)); }}},
        {"REMOVED", {TakenSlot, [](F f) { RemoveSlot(f.First()); }}},
        // The rest of the net's state.
        {"ALERT", {AlertRow, [](F f) { AlertShown(f.First(), f.Text(1), f.Text(2), f.Text(3)); }}},
        {"ALERTS-CLEARED", {Always, [](F) { ResetAlertRow(); }}},
        {"PREVIOUS-COUNT", {Count, [](F f) { SetPreviousCount(f.First()); }}},
        {"LOG-HEADING", {Always, [](F) { LogSheetHeadingPrinted(); }}},
        {"LOG-LINE",
         {Always, [](F f) { LogLinePrinted(f.Text(0), f.Text(1), f.Text(2), f.Text(3)); }}},
        {"NOTE", {NextNoteLine, [](F f) { StoreNoteLine(f.First(), f.Text(1)); }}},
        {"NOTE-RETYPED", {NoteLine, [](F f) { RetypeNoteLine(f.First(), f.Text(1)); }}},
        {"NOTE-DELETED", {NoteLineOfAPadInUse, [](F f) { DeleteNoteLine(f.First()); }}},
        {"NOTES-CLEARED", {Always, [](F) { ClearNotes(); }}},
        // What the report of the net wants to know; the net itself holds nothing of it.
        {"NEW-STATION", {Always, [](F) {}}},
        {"SORTED", {Always, [](F) {}}},
    };
    return replays;
}

}  // namespace

size_t ReplayNet(const JournalRead& journal) {
    BeginReplay();
    size_t i = 2;
    for (; i < journal.lines.size(); ++i) {
        const Fields fields{journal.lines[i]};
        auto found = Replays().find(fields.line.kind);
        if (found == Replays().end() || !found->second.allowed(fields)) break;
        found->second.replay(fields);
    }
    EndReplay();
    return i;
}
