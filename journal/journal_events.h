// The journal's vocabulary: one event for each kind of line, with its fields by name. Each
// event gives its kind's name (kKind) and its fields in the order a line holds them
// (Fields); the encoding and the decoding below follow that one list, so the writer, the
// console's resume and every report read the same words.
//
// A new kind is an event here with its name and its fields, one more alternative of
// JournalEvent, and its replay in net/net_replay.cpp, which the compiler asks for. An older
// program meeting it stops there, so a kind that changes the net also takes a new format
// version (kJournalVersion). A field added at a line's end is read past by older readers, and
// is a std::optional, which the lines written before it leave empty.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// ---- The journal itself ----------------------------------------------------------------------

// The first line: the version of the format the lines are written in.
struct JournalOpened {
    static constexpr const char* kKind = "JOURNAL";
    int version = 0;
    static void Fields(auto& e, auto&& field) { field(e.version); }
};

// The second: the program that keeps the journal and its settings, "NAME=VALUE".
struct NetOpened {
    static constexpr const char* kKind = "NET";
    std::string program, version;
    std::vector<std::string> settings;
    static void Fields(auto& e, auto&& field) {
        field(e.program);
        field(e.version);
        field(e.settings);
    }
};

struct NetEnded {
    static constexpr const char* kKind = "END";
    static void Fields(auto&, auto&&) {}
};

// ---- The batch of typed calls and the completion of its check-ins ------------------------------

struct CallTyped {
    static constexpr const char* kKind = "TYPED";
    std::string call;
    int slot = 0;
    static void Fields(auto& e, auto&& field) {
        field(e.call);
        field(e.slot);
    }
};

struct BatchCompleting {
    static constexpr const char* kKind = "COMPLETING";
    static void Fields(auto&, auto&&) {}
};

struct CheckInBegun {
    static constexpr const char* kKind = "BEGIN";
    int slot = 0;
    std::string typed;
    static void Fields(auto& e, auto&& field) {
        field(e.slot);
        field(e.typed);
    }
};

// The call typed is replaced by the full call found for it.
struct TypedCallReplaced {
    static constexpr const char* kKind = "TYPED-AS";
    std::string call;
    static void Fields(auto& e, auto&& field) { field(e.call); }
};

struct CallLogged {
    static constexpr const char* kKind = "LOGGED-AS";
    std::string call;
    static void Fields(auto& e, auto&& field) { field(e.call); }
};

struct StationGiven {
    static constexpr const char* kKind = "STATION";
    std::string name, qth, call;
    static void Fields(auto& e, auto&& field) {
        field(e.name);
        field(e.qth);
        field(e.call);
    }
};

struct CallScratched {
    static constexpr const char* kKind = "SCRATCHED";
    int slot = 0;
    std::string call;
    static void Fields(auto& e, auto&& field) {
        field(e.slot);
        field(e.call);
    }
};

// "M": the call and the rest of the batch wait while more calls are typed.
struct TypingResumed {
    static constexpr const char* kKind = "MORE";
    static void Fields(auto&, auto&&) {}
};

struct CheckInConfirmed {
    static constexpr const char* kKind = "CONFIRMED";
    int slot = 0;
    std::string call, name, qth;
    static void Fields(auto& e, auto&& field) {
        field(e.slot);
        field(e.call);
        field(e.name);
        field(e.qth);
    }
};

// Item 1 to 5 of the station's traffic; time is the slot's, when its traffic line opened.
struct TrafficTaken {
    static constexpr const char* kKind = "TRAFFIC";
    int item = 0;
    std::string text, time, station;
    static void Fields(auto& e, auto&& field) {
        field(e.item);
        field(e.text);
        field(e.time);
        field(e.station);
    }
};

struct NoTrafficTaken {
    static constexpr const char* kKind = "NO-TRAFFIC";
    std::string time, call;
    static void Fields(auto& e, auto&& field) {
        field(e.time);
        field(e.call);
    }
};

// The check-in's slots are complete: its first and last slot and what its first holds.
struct CheckInClosed {
    static constexpr const char* kKind = "CHECKED-IN";
    int firstSlot = 0, lastSlot = 0;
    std::string call, name, qth, time;
    static void Fields(auto& e, auto&& field) {
        field(e.firstSlot);
        field(e.lastSlot);
        field(e.call);
        field(e.name);
        field(e.qth);
        field(e.time);
    }
};

// ---- Changes to slots already taken ------------------------------------------------------------

// The slot's item was passed by the contact an alert arranged.
struct ItemPassed {
    static constexpr const char* kKind = "PASSED";
    int slot = 0;
    std::string call, item;
    static void Fields(auto& e, auto&& field) {
        field(e.slot);
        field(e.call);
        field(e.item);
    }
};

struct ItemCancelled {
    static constexpr const char* kKind = "CANCELLED";
    int slot = 0;
    std::string call, item;
    static void Fields(auto& e, auto&& field) {
        field(e.slot);
        field(e.call);
        field(e.item);
    }
};

struct StationDropped {
    static constexpr const char* kKind = "DROPPED";
    std::string station;
    static void Fields(auto& e, auto&& field) { field(e.station); }
};

struct CallCorrected {
    static constexpr const char* kKind = "CALL-CORRECTED";
    int slot = 0;
    std::string call, was;
    static void Fields(auto& e, auto&& field) {
        field(e.slot);
        field(e.call);
        field(e.was);
    }
};

struct NameCorrected {
    static constexpr const char* kKind = "NAME-CORRECTED";
    int slot = 0;
    std::string name, was, call;
    static void Fields(auto& e, auto&& field) {
        field(e.slot);
        field(e.name);
        field(e.was);
        field(e.call);
    }
};

struct QthCorrected {
    static constexpr const char* kKind = "QTH-CORRECTED";
    int slot = 0;
    std::string qth, was, call;
    static void Fields(auto& e, auto&& field) {
        field(e.slot);
        field(e.qth);
        field(e.was);
        field(e.call);
    }
};

struct ItemCorrected {
    static constexpr const char* kKind = "TRAFFIC-CORRECTED";
    int slot = 0;
    std::string item, was, call;
    static void Fields(auto& e, auto&& field) {
        field(e.slot);
        field(e.item);
        field(e.was);
        field(e.call);
    }
};

struct SlotRemoved {
    static constexpr const char* kKind = "REMOVED";
    int slot = 0;
    std::string call;
    static void Fields(auto& e, auto&& field) {
        field(e.slot);
        field(e.call);
    }
};

// ---- The rest of the net's state ---------------------------------------------------------------

// An alert about traffic that one station listed for another, its last line on row, in the
// colour it was written in, which lines written before it was added do not say.
struct AlertGiven {
    static constexpr const char* kKind = "ALERT";
    int row = 0;
    std::string text, listedBy, listedFor;
    std::optional<int> colour;
    static void Fields(auto& e, auto&& field) {
        field(e.row);
        field(e.text);
        field(e.listedBy);
        field(e.listedFor);
        field(e.colour);
    }
};

// The alert rows start again from the top, the lines on them gone.
struct AlertsCleared {
    static constexpr const char* kKind = "ALERTS-CLEARED";
    static void Fields(auto&, auto&&) {}
};

// The lines on the alert rows are gone; the next alert goes on below the last.
struct AlertRowsBlanked {
    static constexpr const char* kKind = "ALERT-ROWS-BLANKED";
    static void Fields(auto&, auto&&) {}
};

// A traffic item named no station on the list.
struct NotOnFrequency {
    static constexpr const char* kKind = "NOT-ON-FREQUENCY";
    std::string item;
    static void Fields(auto& e, auto&& field) { field(e.item); }
};

// The operator is asked whether the station in the slot was reached for the alert just given.
struct ContactAsked {
    static constexpr const char* kKind = "CONTACT-ASKED";
    int slot = 0;
    std::string station;
    static void Fields(auto& e, auto&& field) {
        field(e.slot);
        field(e.station);
    }
};

// "Y": the contact was made; "N": the station is not on frequency.
struct ContactAnswered {
    static constexpr const char* kKind = "CONTACT-ANSWERED";
    std::string answer;
    static void Fields(auto& e, auto&& field) { field(e.answer); }
};

struct PreviousCountGiven {
    static constexpr const char* kKind = "PREVIOUS-COUNT";
    int count = 0;
    static void Fields(auto& e, auto&& field) { field(e.count); }
};

struct LogSheetHeading {
    static constexpr const char* kKind = "LOG-HEADING";
    static void Fields(auto&, auto&&) {}
};

// The log sheet, where the printer is a file, holds this many bytes: what was printed up to
// the line, heading or page before it.
struct LogSheetPrinted {
    static constexpr const char* kKind = "LOG-PRINTED";
    long long length = 0;
    static void Fields(auto& e, auto&& field) { field(e.length); }
};

// A line of the log sheet: what it printed, and where on which page.
struct LogSheetLine {
    static constexpr const char* kKind = "LOG-LINE";
    std::string call, name, qth, time;
    int page = 0, line = 0;
    static void Fields(auto& e, auto&& field) {
        field(e.call);
        field(e.name);
        field(e.qth);
        field(e.time);
        field(e.page);
        field(e.line);
    }
};

struct NoteStored {
    static constexpr const char* kKind = "NOTE";
    int line = 0;
    std::string text;
    static void Fields(auto& e, auto&& field) {
        field(e.line);
        field(e.text);
    }
};

struct NoteRetyped {
    static constexpr const char* kKind = "NOTE-RETYPED";
    int line = 0;
    std::string text;
    static void Fields(auto& e, auto&& field) {
        field(e.line);
        field(e.text);
    }
};

struct NoteDeleted {
    static constexpr const char* kKind = "NOTE-DELETED";
    int line = 0;
    std::string text;
    static void Fields(auto& e, auto&& field) {
        field(e.line);
        field(e.text);
    }
};

struct NotesCleared {
    static constexpr const char* kKind = "NOTES-CLEARED";
    static void Fields(auto&, auto&&) {}
};

// ---- What the reports want to know; the net itself holds nothing of it ------------------------

struct StationAdded {
    static constexpr const char* kKind = "NEW-STATION";
    std::string call, name, qth;
    static void Fields(auto& e, auto&& field) {
        field(e.call);
        field(e.name);
        field(e.qth);
    }
};

struct StationFileSorted {
    static constexpr const char* kKind = "SORTED";
    static void Fields(auto&, auto&&) {}
};

// ------------------------------------------------------------------------------------------------

using JournalEvent =
    std::variant<JournalOpened, NetOpened, NetEnded, CallTyped, BatchCompleting, CheckInBegun,
                 TypedCallReplaced, CallLogged, StationGiven, CallScratched, TypingResumed,
                 CheckInConfirmed, TrafficTaken, NoTrafficTaken, CheckInClosed, ItemPassed,
                 ItemCancelled, StationDropped, CallCorrected, NameCorrected, QthCorrected,
                 ItemCorrected, SlotRemoved, AlertGiven, AlertsCleared, AlertRowsBlanked,
                 NotOnFrequency, ContactAsked, ContactAnswered, PreviousCountGiven, LogSheetHeading,
                 LogSheetLine, LogSheetPrinted, NoteStored, NoteRetyped, NoteDeleted, NotesCleared,
                 StationAdded, StationFileSorted>;

// The name of the event's kind, as its line begins.
const char* KindOf(const JournalEvent& event);
// Its fields as the line writes them, whole numbers in decimal.
std::vector<std::string> FieldsOf(const JournalEvent& event);

// The event a line of that kind with those fields holds. Nothing, with why in the reports'
// words, for a kind no console writes or fields that are not those of its kind: a field
// missing, or no whole number where one stands. Fields past the kind's own are read past.
std::optional<JournalEvent> EventOf(const std::string& kind, const std::vector<std::string>& fields,
                                    std::string& why);

// What the operator did, as against the lines that open, head and close a net: a net with
// none of it holds nothing worth keeping.
bool IsOperatorAction(const JournalEvent& event);

// A whole number of one to six digits, as every number in a journal field is written but a
// length in bytes, which may have eighteen; false for anything else.
bool ReadWholeNumber(std::string_view text, int& number);
bool ReadWholeNumber(std::string_view text, long long& number);
