// The check-in list of the net being run and its counters. Every screen reads them freely;
// only the operations below change them, so that the slot numbers and YOUR COUNT are kept in
// step in one place. A slot's marks ("+" for a further traffic slot, " *" for a dropped
// station) are read only through the predicates below.
#pragma once

#include <array>
#include <string>

#include "journal/journal_format.h"

// What became of a slot's traffic item.
enum class ItemFate { none, held, passed, cancelled };

struct CheckIn {
    std::string call;  // C, C "+" for a further traffic slot, with " *" once dropped
    std::string name;
    std::string qth;
    std::string traffic;      // one item per slot, while the station holds it
    std::string time;         // HH:MM:SS, when the slot's traffic line was opened
    std::string scratchCall;  // the call as typed in the scratch pad
    // The record of the slot, which no screen of the console shows: the reports and the view
    // of the net read it.
    std::string item = "";  // the traffic item as last listed, kept once passed or cancelled
    ItemFate fate = ItemFate::none;
    Moment checkedIn = {};  // when the call of the slot's check-in was confirmed
    Moment dropped = {};    // when the station was dropped
};

constexpr int kLastSlot = 200;

// Slots 1 to 200 hold check-ins; slot 0 is never used. Slot 201 is only ever the call field
// of a full list, whose call is refused.
extern const std::array<CheckIn, kLastSlot + 2>& CheckInList;

extern const int& currentSlot;   // the slot being typed into, or being completed
extern const int& lastSlot;      // the highest slot holding a typed call or a check-in
extern const int& pendingStart;  // the first slot of the open batch
extern const int& firstSlot;     // the first slot of the check-in being completed
extern const int& scratchRow;    // 0-9: the call prompt stands on screen row 10 + scratchRow
extern const int& yourCount;

// Where the completion of a check-in stands: begun, its call confirmed and its traffic being
// taken, or none under way.
enum class CheckInStage { none, begun, confirmed };
extern const CheckInStage& checkInStage;
extern const int& trafficItemsTaken;  // by the check-in under way

// An empty list, no call typed, a count of 0.
void StartCheckInList();

// ---- What a slot's call says ----------------------------------------------------------

// The call field's rules for a whole call: letters, digits and "/", at most 43 characters
// (the longest that leaves room for the cursor mark on the prompt's row).
constexpr int kLongestCall = 43;
bool IsCallCharacter(const std::string& key);
bool FollowsCallRules(const std::string& call);

// The call with one trailing "+" removed.
std::string BaseCall(const std::string& call);
// The station's own call C, whichever of C, C "+", C " *" and C "+ *" the slot holds.
std::string StationCall(const std::string& call);
bool IsFurtherSlot(const std::string& call);
bool IsDroppedSlot(const std::string& call);
bool SameStation(const std::string& call, const std::string& other);
// A slot of the station whose call is exactly station: C or C "+", not yet dropped.
bool IsSlotOf(const std::string& call, const std::string& station);
// The call, or its further-slot form, ends with what the operator typed.
bool CallEndsWith(const std::string& call, const std::string& typed);
// As CallEndsWith, in any of the four forms, dropped ones too.
bool AnyFormEndsWith(const std::string& call, const std::string& typed);
// The station's QTH, without the mark a drop put before it.
std::string StationQth(const CheckIn& slot);

bool ListIsEmpty();
// No slot is left for a further traffic item.
bool ListIsFull();
// The call field stands past the last slot: a call typed there is not taken.
bool CallFieldIsPastTheList();
// Calls have been typed that wait for their details.
bool BatchIsOpen();
// Slots 1 to this hold check-ins: the completed ones, and the one being completed once its
// call is confirmed. The calls waiting in the batch are not among them.
int CheckedInSlots();

// ---- The call field and the batch of typed calls -----------------------------------------

const std::string& CallField();
void TypeIntoCallField(const std::string& characters);
void EraseLastOfCallField();
void ClearCallField();

enum class Batch { open, full };
// The call typed into the field joins the batch and counts. A full batch of ten is completed
// at once; otherwise the prompt moves a row down, and a call with a one-letter suffix such
// as /M goes to the front of the batch.
Batch TakeTypedCall();
// Completion starts: the prompt goes back to the top of the scratch pad.
void ClearScratchPad();

// ---- Completing a check-in ----------------------------------------------------------------

// The first call of the batch is completed next, logged as typed until it is known.
void BeginCheckIn();
// The call typed for it is replaced by the full call that was found for it.
void ReplaceTypedCall(const std::string& call);
void LogCallAs(const std::string& call);
void SetStation(const std::string& name, const std::string& qth);
// "S": the call leaves the batch and no longer counts; the next one takes its slot.
void ScratchPendingCall();
// "M": this call and the rest of the batch wait while more calls are typed behind them.
void ReturnToTyping();
// The call is confirmed: a station already on the list counts once.
void ConfirmCheckIn();
// Item k (1 to 5) of the station's traffic, its line opened at time. Item 2 on takes a further
// slot of the station, and the pending calls move up behind it.
void TakeTrafficItem(int k, const std::string& item, const std::string& time);
// The first traffic line was left empty.
void TakeNoTraffic(const std::string& time);
// The station's slots are complete; the next pending call is completed next.
void CloseCheckIn();

// ---- Changes to slots already taken ---------------------------------------------------------

// A contact was made for this item, so it is no longer held.
void TrafficPassed(int slot);
void CancelTraffic(int slot);
// Every slot of the station, in each of its check-ins, is marked and loses its traffic; they
// keep their places and the count.
void DropStation(const std::string& station);
void CorrectCall(int slot, const std::string& call);
void CorrectName(int slot, const std::string& name);
void CorrectQth(int slot, const std::string& qth);
void CorrectTraffic(int slot, const std::string& item);
// The later slots move up, an open batch with them. YOUR COUNT falls when this was the
// station's last slot on the list, or when it held a call still waiting in the batch.
void RemoveSlot(int slot);
