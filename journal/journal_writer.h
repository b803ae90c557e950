// The writer of the net's journal. The operations that change the net each write their line
// here; the lines of one operator's action reach the disk together, in one write and one
// flush, before the screen that shows the action done is shown. While a journal is replayed,
// the operations it calls write nothing.
#pragma once

#include <string>
#include <vector>

#include "journal/journal_format.h"

// A new net: its journal is made with its first two lines, in the format's version. The
// settings are written as they are, "NAME=VALUE".
void OpenNewNet(const std::string& name, const std::vector<std::string>& settings);
// A net carried on: its journal, of the version given and opened at the moment given, is
// appended to from its end in its own version, so that every line of it reads alike.
void ContinueNet(const std::string& name, const Moment& opened, int version);
// The end line is written and the journal goes to NETS/, named after the net's start; a net
// in which the operator did nothing is removed instead. A journal that could not be written
// whole stays where it is, to be carried on.
void EndNet();
// The net is left as its journal has it on disk, to be carried on at the next start; lines
// not written by now are dropped with the screen that would have shown them done.
void LeaveNet();
// A journal whose net ended goes to NETS/, named after the moment the net opened.
void FileEndedNet(const std::string& name, const Moment& opened);

// The line of one operation, which returns the moment the line stands for: the clock's, or
// while a journal is replayed, that of the line replayed.
Moment Journal(const JournalEvent& event);

// While a journal is replayed through the operations they write nothing; each line's moment
// is given before its operation is made.
void BeginReplay();
void ReplayLineAt(const Moment& at);
void EndReplay();

// Told when the journal cannot be written, with the reason in words ("DISK FULL") and that
// the trouble begins; again when the reason changes; and with "" once the lines are written,
// or another journal is begun. Meanwhile the lines are tried again with each action and every
// few seconds of a wait for a key. A net left in trouble stays so: its journal is not whole.
using JournalTroubleHandler = void (*)(const std::string& reason, bool begins);
void SetJournalTroubleHandler(JournalTroubleHandler handler);

// The journal's name in NETS/ for a net that started at date (MM-DD-YYYY) and time.
std::string ArchiveName(const std::string& date, const std::string& time, int suffix);
