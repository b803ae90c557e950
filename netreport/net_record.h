// What a net's journal tells of the net, for its reports: the log of what each station did,
// in order, and the stations as the check-in list held them at the end. Its text is UTF-8.
#pragma once

#include <string>
#include <vector>

#include "journal/journal_format.h"
#include "net/checkin_list.h"

// The moments of the record are those of the journal: the console's local time, with its
// offset from UTC unless the journal is of version 1.

// One line of the communications log: a check-in, a traffic item, a contact arranged, a
// drop, a cancellation or a correction. The station to is the net control station unless
// the line is between two stations.
struct LogEntry {
    Moment at;
    std::string from;
    std::string to;
    std::string message;
    bool operator==(const LogEntry&) const = default;
};

// A traffic item a station listed, as last corrected, and what became of it.
struct ListedItem {
    using Fate = ItemFate;
    std::string text;
    Fate fate = Fate::held;
};

// A station that checked in and was still on the list at the end, with what its slots say.
struct StationInNet {
    std::string call;
    std::string name;
    std::string qth;
    Moment firstCheckIn;
    int checkIns = 0;
    std::vector<ListedItem> traffic;
    bool dropped = false;
    Moment droppedAt;
};

struct NetRecord {
    std::string program;  // the program and version that kept the journal, "tallyrig 5.8"
    Moment began;         // its first line
    Moment lastAction;    // its last line
    bool ended = false;
    // A journal of version 1 gives local time alone: UTC can only be reckoned by the zone of
    // the machine the report is made on.
    bool localTimeOnly = false;
    std::vector<LogEntry> log;
    std::vector<StationInNet> stations;  // in the order of their first check-in
};

// A journal line that no console could have written where it stands.
struct RecordProblem {
    int line = 0;  // counted from 1
    std::string what;
};

// The net a journal read whole holds, as the console's own replay of it has it. netControl
// is what the log calls the net control station. False, with the problem, for a line that
// no console could have written where it stands.
bool ReadNetRecord(const JournalRead& journal, const std::string& netControl, NetRecord& net,
                   RecordProblem& problem);

// The name of the traffic item's fate in the reports: "NOT PASSED", "PASSED", "CANCELLED".
const char* FateName(ListedItem::Fate fate);
