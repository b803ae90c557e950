// NET.JNL, the record of a net: one line for each change made to the net, in plain text that
// a person can read with cat, each line with a check of its own so that a line torn by a
// crash or damaged later is known for what it is.
//
//     KIND <tab> MM-DD-YYYY <tab> HH:MM:SS [<tab> field ...] <tab> =1c291ca3
//
// The check is the CRC-32 of everything before its tab, in hexadecimal. It starts with "="
// on the last line of an operator's action and with "+" on the lines before it: an action
// counts only when its last line is there, so a crash in the middle of writing one leaves
// the net as it stood before it. A field's tab, line end, backslash and other control bytes
// are written as \t, \n, \r, \\ and \xHH.
//
// The first line is "JOURNAL <date> <time> 1", the version of the format; the second, "NET",
// opens the net with the program's version and its settings; "END" closes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr int kJournalVersion = 1;
const std::string kJournalName = "NET.JNL";
// The names a net in progress can have: NET.JNL first; when that is not one of ours, the
// console leaves it alone and the net goes to NET2.JNL, and so on.
constexpr int kJournalNames = 9;
std::string JournalNameNumber(int n);
// Where the journals of the nets that ended are kept.
const std::string kNetsDirectory = "NETS";

struct JournalLine {
    std::string kind;
    std::string date;  // MM-DD-YYYY
    std::string time;  // HH:MM:SS
    std::vector<std::string> fields;
};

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
