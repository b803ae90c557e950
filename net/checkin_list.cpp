/*
 * Keeps the stations of the net in one array of slots and takes each call through it: typed into a
 * batch, checked in, given traffic, later corrected, dropped or removed. Slots before pending are
 * completed, those from pending to last are still to be, and current is the slot being typed into
 * or checked in. Inserting or removing a slot shifts those behind it, so the indexes must move
 * too. From the typed call on, operations hand their line to Journal, which writes nothing during
 * a replay, so the same functions can rebuild the list.
 */
#include "net/checkin_list.h"

#include <algorithm>

#include "journal/journal_writer.h"
#include "services/console_services.h"

namespace {

// Slots are numbered from 1. The place past kLastSlot lets current stand behind a full list, and
// lets OpenGapAt shift a full list up once.
std::array<CheckIn, kLastSlot + 2> slots;
int current;
int last;
int pending;
int first;
int row;
int count;
CheckInStage stage;
int itemsTaken;

const std::string kDropMark = " *";
const std::string kDroppedQthMark = "* ";

void CountDown() { count = std::max(0, count - 1); }

// The item the slot holds is no longer held; its record keeps it.
void EndItem(CheckIn& slot, ItemFate fate) {
    // An item already passed or cancelled keeps its first fate.
    if (slot.traffic.empty()) return;
    slot.traffic.clear();
    slot.fate = fate;
}

std::string WithoutDropMark(const std::string& call) {
    return IsDroppedSlot(call) ? call.substr(0, call.size() - kDropMark.size()) : call;
}

// The slots after slot move one place down over it; the last place is left empty.
void CloseGapAt(int slot) {
    std::move(slots.begin() + slot + 1, slots.begin() + last + 1, slots.begin() + slot);
    // Moved-from strings hold unspecified text, so the freed place is reset. When slot is last,
    // nothing moves and this alone empties it.
    slots[last] = CheckIn{};
    --last;
}

// Slots slot..last move one place up; slot is left empty.
void OpenGapAt(int slot) {
    // The ranges overlap, so the move runs from the top down. It writes up to slots[last + 1], so
    // last may be at most kLastSlot on entry. With slot at last + 1 nothing moves and the list
    // just grows by one.
    std::move_backward(slots.begin() + slot, slots.begin() + last + 1, slots.begin() + last + 2);
    slots[slot] = CheckIn{};
    ++last;
}

// A completed slot of the station still on the list, other than the ones being removed.
bool StationStillListed(const std::string& call) {
    for (int s = 1; s < pending; ++s)
        if (SameStation(slots[s].call, call)) return true;
    return false;
}

}  // namespace

// Const references let other files read the state, while changes go through the functions below,
// which keep indexes and count in step.
const std::array<CheckIn, kLastSlot + 2>& CheckInList = slots;
const int& currentSlot = current;
const int& lastSlot = last;
const int& pendingStart = pending;
const int& firstSlot = first;
const int& scratchRow = row;
const int& yourCount = count;
const CheckInStage& checkInStage = stage;
const int& trafficItemsTaken = itemsTaken;

void StartCheckInList() {
    slots.fill(CheckIn{});
    current = 1;
    last = 1;
    pending = 1;
    first = 1;
    row = 0;
    count = 0;
    stage = CheckInStage::none;
    itemsTaken = 0;
}

bool IsCallCharacter(const std::string& key) {
    if (key.size() != 1) return false;
    char c = key[0];
    return c == '/' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool FollowsCallRules(const std::string& call) {
    if (call.empty() || Len(call) > kLongestCall) return false;
    for (char c : call)
        if (!IsCallCharacter(std::string(1, c))) return false;
    return true;
}

std::string BaseCall(const std::string& call) {
    if (!call.empty() && call.back() == '+') return call.substr(0, call.size() - 1);
    return call;
}

// The drop mark stands behind the "+", so it must come off first: "N0CALL+ *" becomes "N0CALL+",
// then "N0CALL".
std::string StationCall(const std::string& call) { return BaseCall(WithoutDropMark(call)); }

bool IsFurtherSlot(const std::string& call) { return WithoutDropMark(call).ends_with('+'); }

bool IsDroppedSlot(const std::string& call) { return call.ends_with(kDropMark); }

bool SameStation(const std::string& call, const std::string& other) {
    return StationCall(call) == StationCall(other);
}

bool IsSlotOf(const std::string& call, const std::string& station) {
    return call == station || call == station + "+";
}

// Typing "ALL" finds "N0CALL" and "N0CALL+", but not the dropped "N0CALL *"; AnyFormEndsWith finds
// that too.
bool CallEndsWith(const std::string& call, const std::string& typed) {
    return call.ends_with(typed) || call.ends_with(typed + "+");
}

bool AnyFormEndsWith(const std::string& call, const std::string& typed) {
    return CallEndsWith(call, typed) || call.ends_with(typed + kDropMark) ||
           call.ends_with(typed + "+" + kDropMark);
}

std::string StationQth(const CheckIn& slot) {
    if (IsDroppedSlot(slot.call) && slot.qth.starts_with(kDroppedQthMark))
        return slot.qth.substr(kDroppedQthMark.size());
    return slot.qth;
}

bool ListIsEmpty() { return current == 1; }

bool ListIsFull() { return last >= kLastSlot; }

bool CallFieldIsPastTheList() { return current > kLastSlot; }

bool BatchIsOpen() { return current != pending && current != 1; }

// A confirmed check-in counts its current slot although it is not closed yet; one only begun does
// not.
int CheckedInSlots() { return stage == CheckInStage::confirmed ? current : pending - 1; }

const std::string& CallField() { return slots[current].scratchCall; }

void TypeIntoCallField(const std::string& characters) { slots[current].scratchCall += characters; }

void EraseLastOfCallField() {
    if (!slots[current].scratchCall.empty()) slots[current].scratchCall.pop_back();
}

void ClearCallField() { slots[current].scratchCall.clear(); }

Batch TakeTypedCall() {
    Journal(CallTyped{slots[current].scratchCall, current});
    last = current;
    ++current;
    ++count;
    // The tenth call fills a batch: with pending at 1 it leaves current at 11, and 11 - 1 is over
    // 9.
    if (current - pending > 9) {
        row = 0;
        return Batch::full;
    }
    ++row;
    const std::string& call = slots[last].scratchCall;
    // In a batch still open, a call with one character after its slash goes to the front. With
    // pending 4 and last 6, "N0CALL/M" moves from 6 to 4, and the calls in 4 and 5 move to 5 and
    // 6.
    if (call.size() >= 2 && call[call.size() - 2] == '/')
        std::rotate(slots.begin() + pending, slots.begin() + last, slots.begin() + last + 1);
    return Batch::open;
}

void ClearScratchPad() {
    Journal(BatchCompleting{});
    row = 0;
}

void BeginCheckIn() {
    first = current = pending;
    // A copy, because the whole slot is reset below before the call is put back.
    const std::string typed = slots[current].scratchCall;
    Journal(CheckInBegun{current, typed});
    stage = CheckInStage::begun;
    itemsTaken = 0;
    slots[current] = CheckIn{};
    slots[current].call = typed;
    slots[current].scratchCall = typed;
}

void ReplaceTypedCall(const std::string& call) {
    Journal(TypedCallReplaced{call});
    slots[current].scratchCall = call;
}

// Only the logged call changes; scratchCall keeps what was typed.
void LogCallAs(const std::string& call) {
    Journal(CallLogged{call});
    slots[current].call = call;
}

void SetStation(const std::string& name, const std::string& qth) {
    Journal(StationGiven{name, qth, slots[current].call});
    slots[current].name = name;
    slots[current].qth = qth;
}

void ScratchPendingCall() {
    Journal(CallScratched{current, slots[current].call});
    stage = CheckInStage::none;
    // The next waiting call slides into current, so current and pending stay as they are. The
    // count gives back what TakeTypedCall added.
    CloseGapAt(current);
    CountDown();
}

void ReturnToTyping() {
    Journal(TypingResumed{});
    stage = CheckInStage::none;
    // The calls not yet checked in become the open batch again: with current 4 and last 6, pending
    // is 4 and typing goes on in slot 7.
    pending = current;
    current = last + 1;
}

void ConfirmCheckIn() {
    CheckIn& slot = slots[current];
    slot.checkedIn = Journal(CheckInConfirmed{current, slot.call, slot.name, slot.qth});
    stage = CheckInStage::confirmed;
    // The call was counted when typed, so a station already listed, even as dropped, is taken off
    // once here.
    for (int s = 1; s < current; ++s) {
        if (SameStation(slots[s].call, slots[current].call)) {
            CountDown();
            return;
        }
    }
}

void TakeTrafficItem(int k, const std::string& item, const std::string& time) {
    Journal(TrafficTaken{k, item, time, StationCall(slots[current].call)});
    itemsTaken = k;
    // The first item goes into the station's own slot; each later one gets a new slot right
    // behind. Raising pending with current keeps the waiting calls, now one place up, out of the
    // completed part.
    if (k >= 2) {
        const CheckIn& previous = slots[current];
        ++current;
        OpenGapAt(current);
        ++pending;
        CheckIn& slot = slots[current];
        // Only the second item adds the "+"; from the third on, the previous slot's call already
        // has it.
        slot.call = k == 2 ? previous.call + "+" : previous.call;
        slot.name = previous.name;
        slot.qth = previous.qth;
        slot.checkedIn = previous.checkedIn;
    }
    CheckIn& slot = slots[current];
    slot.traffic = slot.item = item;
    slot.fate = ItemFate::held;
    slot.time = time;
}

void TakeNoTraffic(const std::string& time) {
    Journal(NoTrafficTaken{time, slots[current].call});
    slots[current].time = time;
}

void CloseCheckIn() {
    const CheckIn& station = slots[first];
    Journal(CheckInClosed{first, current, station.call, station.name, station.qth, station.time});
    stage = CheckInStage::none;
    // A station with three items begun in slot 4 ends in slot 6, so the next call is at 7.
    pending = ++current;
}

void TrafficPassed(int slot) {
    // Written before EndItem, which clears the text the line needs.
    Journal(ItemPassed{slot, slots[slot].call, slots[slot].traffic});
    EndItem(slots[slot], ItemFate::passed);
}

void CancelTraffic(int slot) {
    Journal(ItemCancelled{slot, slots[slot].call, slots[slot].traffic});
    EndItem(slots[slot], ItemFate::cancelled);
}

void DropStation(const std::string& station) {
    const Moment at = Journal(StationDropped{station});
    for (int s = 1; s <= last; ++s) {
        CheckIn& slot = slots[s];
        // A slot already dropped ends in " *" and matches neither form, so it is not marked twice.
        if (!IsSlotOf(slot.call, station)) continue;
        slot.call += kDropMark;
        slot.qth = kDroppedQthMark + slot.qth;
        // Cleared directly, not through EndItem, so fate stays as it was.
        slot.traffic.clear();
        slot.dropped = at;
    }
}

void CorrectCall(int slot, const std::string& call) {
    Journal(CallCorrected{slot, call, slots[slot].call});
    slots[slot].call = call;
}

void CorrectName(int slot, const std::string& name) {
    Journal(NameCorrected{slot, name, slots[slot].name, slots[slot].call});
    slots[slot].name = name;
}

void CorrectQth(int slot, const std::string& qth) {
    Journal(QthCorrected{slot, qth, slots[slot].qth, slots[slot].call});
    slots[slot].qth = qth;
}

void CorrectTraffic(int slot, const std::string& item) {
    Journal(ItemCorrected{slot, item, slots[slot].traffic, slots[slot].call});
    slots[slot].traffic = slots[slot].item = item;
    // A corrected item is held again, even if it was passed or cancelled before.
    slots[slot].fate = ItemFate::held;
}

void RemoveSlot(int slot) {
    // Copied, because closing the gap overwrites the slot.
    const std::string removed = slots[slot].call;
    Journal(SlotRemoved{slot, removed});
    const bool waiting = slot >= pending;
    CloseGapAt(slot);
    --current;
    if (waiting) {
        // A call of the batch counted when it was typed, and its row of the scratch pad goes
        // with it.
        row = std::max(0, row - 1);
        CountDown();
        return;
    }
    // Lowered before the search, which then covers just the completed slots left. Removing
    // "N0CALL+" while "N0CALL" is listed leaves the count alone.
    --pending;
    if (!StationStillListed(removed)) CountDown();
}
