#include "net/net_replay.h"

#include <algorithm>

#include "journal/journal_writer.h"
#include "net/checkin_list.h"
#include "net/console_state.h"
#include "net/notes.h"

namespace {

// ---- When a line's operation could have been made -------------------------------------------

bool NoCheckInUnderWay() { return checkInStage == CheckInStage::none; }
bool CheckInIsBegun() { return checkInStage == CheckInStage::begun; }
bool CheckInIsConfirmed() { return checkInStage == CheckInStage::confirmed; }

// A call typed into the batch waits in the slot to be completed.
bool TypedCallWaitsAt(int slot) {
    return slot <= lastSlot && !CheckInList[slot].scratchCall.empty();
}

// A slot that holds a call typed or checked in, while no check-in is under way: a change
// made by a list command.
bool TakenSlot(int slot) { return NoCheckInUnderWay() && slot >= 1 && slot < currentSlot; }

// A stored line of the note pad, or the one being typed below them.
bool NoteLine(int n) { return n >= 1 && n <= std::min(lineCount + 1, 16); }

// ---- Each line's operation, or none where it could not have been made ------------------------

// The operations are made at once, while the entry they take their fields from stands.
using Operation = std::function<void()>;
const Operation kNone;
void Nothing() {}

Operation Replay(const JournalOpened&) { return kNone; }
Operation Replay(const NetOpened&) { return kNone; }
Operation Replay(const NetEnded&) { return Nothing; }

// Between two check-ins of a batch the call field stands on the next call to be completed,
// which the console goes on to at once: no call is typed over it.
Operation Replay(const CallTyped& e) {
    if (!NoCheckInUnderWay() || TypedCallWaitsAt(currentSlot) || CallFieldIsPastTheList() ||
        !FollowsCallRules(e.call) || currentSlot - pendingStart >= 10)
        return kNone;
    return [&e] {
        ClearCallField();
        TypeIntoCallField(e.call);
        TakeTypedCall();
    };
}

Operation Replay(const BatchCompleting&) {
    if (!NoCheckInUnderWay()) return kNone;
    return ClearScratchPad;
}

// A call typed into the batch waits at its start: after a check-in closes, the call field
// stands there too, as the next one is begun at once.
Operation Replay(const CheckInBegun&) {
    if (!NoCheckInUnderWay() || !TypedCallWaitsAt(pendingStart)) return kNone;
    return BeginCheckIn;
}

Operation Replay(const TypedCallReplaced& e) {
    if (!CheckInIsBegun()) return kNone;
    return [&e] { ReplaceTypedCall(e.call); };
}

Operation Replay(const CallLogged& e) {
    if (!CheckInIsBegun()) return kNone;
    return [&e] { LogCallAs(e.call); };
}

Operation Replay(const StationGiven& e) {
    if (!CheckInIsBegun()) return kNone;
    return [&e] { SetStation(e.name, e.qth); };
}

Operation Replay(const CallScratched&) {
    if (!CheckInIsBegun()) return kNone;
    return ScratchPendingCall;
}

Operation Replay(const TypingResumed&) {
    if (!CheckInIsBegun()) return kNone;
    return ReturnToTyping;
}

Operation Replay(const CheckInConfirmed&) {
    if (!CheckInIsBegun()) return kNone;
    return ConfirmCheckIn;
}

Operation Replay(const TrafficTaken& e) {
    if (!CheckInIsConfirmed() || e.item < 1 || e.item > 5 || e.item != trafficItemsTaken + 1 ||
        (e.item >= 2 && ListIsFull()) || e.text.empty())
        return kNone;
    return [&e] { TakeTrafficItem(e.item, e.text, e.time); };
}

Operation Replay(const NoTrafficTaken& e) {
    if (!CheckInIsConfirmed() || trafficItemsTaken != 0) return kNone;
    return [&e] { TakeNoTraffic(e.time); };
}

Operation Replay(const CheckInClosed&) {
    if (!CheckInIsConfirmed()) return kNone;
    return CloseCheckIn;
}

// An alert can pass the traffic of any slot the list holds, the check-in's own among them.
Operation Replay(const ItemPassed& e) {
    if (e.slot < 1 || e.slot > lastSlot) return kNone;
    return [&e] { TrafficPassed(e.slot); };
}

Operation Replay(const ItemCancelled& e) {
    if (!TakenSlot(e.slot)) return kNone;
    return [&e] { CancelTraffic(e.slot); };
}

Operation Replay(const StationDropped& e) {
    if (e.station.empty()) return kNone;
    return [&e] { DropStation(e.station); };
}

Operation Replay(const CallCorrected& e) {
    if (!TakenSlot(e.slot)) return kNone;
    return [&e] { CorrectCall(e.slot, e.call); };
}

Operation Replay(const NameCorrected& e) {
    if (!TakenSlot(e.slot)) return kNone;
    return [&e] { CorrectName(e.slot, e.name); };
}

Operation Replay(const QthCorrected& e) {
    if (!TakenSlot(e.slot)) return kNone;
    return [&e] { CorrectQth(e.slot, e.qth); };
}

Operation Replay(const ItemCorrected& e) {
    if (!TakenSlot(e.slot)) return kNone;
    return [&e] { CorrectTraffic(e.slot, e.item); };
}

Operation Replay(const SlotRemoved& e) {
    if (!TakenSlot(e.slot)) return kNone;
    return [&e] { RemoveSlot(e.slot); };
}

Operation Replay(const AlertGiven& e) {
    if (e.row < 17 || e.row > 22) return kNone;
    return [&e] { AlertShown(e.row, e.text, e.listedBy, e.listedFor, e.colour.value_or(0)); };
}

Operation Replay(const AlertsCleared&) { return ResetAlertRow; }

Operation Replay(const AlertRowsBlanked&) { return ClearShownAlerts; }

// What the matching of a new traffic item shows on the check-in's screen.
Operation Replay(const NotOnFrequency& e) {
    if (!CheckInIsConfirmed()) return kNone;
    return [&e] { NotOnFrequencyShown(e.item); };
}

Operation Replay(const ContactAsked& e) {
    if (!CheckInIsConfirmed() || contactSlot != 0 || e.slot < 1 || e.slot >= currentSlot)
        return kNone;
    return [&e] { ContactQuestionAsked(e.slot); };
}

Operation Replay(const ContactAnswered& e) {
    if (contactSlot == 0 || (e.answer != "Y" && e.answer != "N")) return kNone;
    return [&e] { ContactQuestionAnswered(e.answer == "Y"); };
}

Operation Replay(const PreviousCountGiven& e) {
    if (e.count > 9999) return kNone;
    return [&e] { SetPreviousCount(e.count); };
}

Operation Replay(const LogSheetHeading&) { return LogSheetHeadingPrinted; }

Operation Replay(const LogSheetPrinted& e) {
    return [&e] { LogSheetPrintedTo(e.length); };
}

Operation Replay(const LogSheetLine& e) {
    return [&e] { LogLinePrinted(e.call, e.name, e.qth, e.time); };
}

Operation Replay(const NoteStored& e) {
    if (e.line < 1 || e.line > 15 || e.line != lineCount + 1) return kNone;
    return [&e] { StoreNoteLine(e.line, e.text); };
}

Operation Replay(const NoteRetyped& e) {
    if (!NoteLine(e.line)) return kNone;
    return [&e] { RetypeNoteLine(e.line, e.text); };
}

Operation Replay(const NoteDeleted& e) {
    if (lineCount < 1 || !NoteLine(e.line)) return kNone;
    return [&e] { DeleteNoteLine(e.line); };
}

Operation Replay(const NotesCleared&) { return ClearNotes; }

// What the reports want to know; the net itself holds nothing of it.
Operation Replay(const StationAdded&) { return Nothing; }
Operation Replay(const StationFileSorted&) { return Nothing; }

// The replay writes nothing, however it ends.
struct Replaying {
    Replaying() { BeginReplay(); }
    ~Replaying() { EndReplay(); }
};

}  // namespace

Replayed ReplayNet(const JournalRead& journal, const ReplayWatcher& watcher) {
    StartConsoleState();
    if (!NetOpening(journal))
        return {std::min<size_t>(journal.lines.size(), 1), "THE NET LINE IS MISSING"};
    const Replaying replaying;
    Replayed replayed{2, ""};
    bool ended = false;
    for (; replayed.lines < journal.lines.size(); ++replayed.lines) {
        const std::optional<JournalEntry> entry =
            EntryOf(journal.lines[replayed.lines], journal.version, replayed.stoppedBy);
        if (!entry) return replayed;
        if (ended) {
            replayed.stoppedBy = "IT STANDS AFTER THE END OF THE NET";
            return replayed;
        }
        const Operation operation =
            std::visit([](const auto& event) { return Replay(event); }, entry->event);
        if (!operation) {
            replayed.stoppedBy = "NO CONSOLE COULD HAVE WRITTEN IT WHERE IT STANDS";
            return replayed;
        }
        if (watcher) watcher(*entry);
        ReplayLineAt(entry->at);
        operation();
        ended = std::holds_alternative<NetEnded>(entry->event);
    }
    return replayed;
}
