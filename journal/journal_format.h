// NET.JNL, the record of a net: one line for each change made to the net, in plain text that
// a person can read with cat, each line with a check of its own so that a line torn by a
// crash or damaged later is known for what it is.
//
//     KIND <tab> MM-DD-YYYY <tab> HH:MM:SS-05:00 [<tab> field ...] <tab> =1c291ca3
//
// The date and time are the console's clock when the line was written, the time with the
// offset of the clock's zone from UTC then ("+01:00" east of Greenwich, "-05:00" west of it;
// "+00:00" at UTC). Version 1 of the format wrote the local time alone, "HH:MM:SS"; such a
// journal is still read, and carried on in its own version. The times among a line's fields
// (a slot's time, as the list and the log sheet show it) are the wall clock of its line's zone.
//
// The check is the CRC-32 of everything before its tab, in hexadecimal. It starts with "="
// on the last line of an operator's action and with "+" on the lines before it: an action
// counts only when its last line is there, so a crash in the middle of writing one leaves
// the net as it stood before it. A field's tab, line end, backslash and other control bytes
// are written as \t, \n, \r, \\ and \xHH.
//
// The first line is "JOURNAL <date> <time> 2", the version of the format; the second, "NET",
// opens the net with the program's version and its settings; "END" closes it. What each kind
// of line holds is in journal_events.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/journal_events.h"
#include "services/console_services.h"

constexpr int kJournalVersion = 2;
// The first version whose times say their offset from UTC.
constexpr int kFirstVersionWithOffsets = 2;
const std::string kJournalName = "NET.JNL";
// The names a net in progress can have: NET.JNL first; when that is not one of ours, the
// console leaves it alone and the net goes to NET2.JNL, and so on.
constexpr int kJournalNames = 9;
std::string JournalNameNumber(int n);
// Where the journals of the nets that ended are kept.
const std::string kNetsDirectory = "NETS";

// The text has the form given, character for character: 'd' is any digit, 's' a sign (+ or -),
// any other character stands for itself ("dd-dd-dddd" is a date as the journal writes it).
bool HasForm(std::string_view text, std::string_view form);

// A line as it stands in the file, its fields as text.
struct JournalLine {
    std::string kind;
    std::string date;  // MM-DD-YYYY
    std::string time;  // HH:MM:SS-05:00, or HH:MM:SS in version 1
    std::vector<std::string> fields;
};

// A line as it is meant: the moment it was written and what it says.
struct JournalEntry {
    Moment at;
    JournalEvent event;
};

// The line of an event written at a moment; a moment whose offset is "" writes version 1's time.
JournalLine LineOf(const JournalEvent& event, const Moment& at);
// The entry a line of a journal of that version holds; nothing, with why in the reports'
// words, for a line no console writes: a kind unknown, fields not of its kind, or a date or
// time not of the version's form.
std::optional<JournalEntry> EntryOf(const JournalLine& line, int version, std::string& why);

// One line with its line end. lastOfAction chooses the check's "=" over its "+".
std::string EncodeLine(const JournalLine& line, bool lastOfAction);

struct JournalRead {
    enum class Status {
        empty,       // no line at all
        notJournal,  // its first line is not a journal's
        newer,       // a journal of a later version of the format
        whole,       // every line could be used
        damaged,     // a damaged line before the last: the lines from it on are not used
    };
    Status status = Status::empty;
    int version = 0;
    // The complete actions, in order, up to the first damaged line.
    std::vector<JournalLine> lines;
    // Where each of those lines ends in the file, its line end included.
    std::vector<size_t> lineEnds;
    // The lines from the damaged one on, and the damaged line's number, counted from 1.
    int unusedLines = 0;
    int damagedLine = 0;
};

// A torn last line (or the lines of an action whose last line never reached the disk) are
// dropped without a word: that is what a crash while writing leaves.
JournalRead ReadJournal(std::string_view bytes);

bool NetHasEnded(const JournalRead& journal);
// When the net was opened, by its NET line; nothing when the journal opens no net.
std::optional<Moment> NetOpening(const JournalRead& journal);
// A whole journal of a net in which the operator did nothing (IsOperatorAction).
bool NothingWasDone(const JournalRead& journal);
