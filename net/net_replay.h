// A net rebuilt from its journal: each line replayed through the operation that wrote it,
// drawing nothing. The console's resume and every program that reads a net use this one
// replay, so each of them has the net the console had.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "journal/journal_format.h"

struct Replayed {
    size_t lines = 0;       // the lines used, the first two counted
    std::string stoppedBy;  // why the next line was not used, in the reports' words; ""
                            // when every line was
};

// What a reader of the net sees of each line as it is replayed: its entry, before its
// operation changes the net, which the reader can look at as it stands.
using ReplayWatcher = std::function<void(const JournalEntry& entry)>;

// The net, from its start values, with the journal's lines after the first two replayed into
// it, each only where its operation could have been made: a line that the console could not
// have written at that point stops the replay, as a damaged line does. The operations write
// nothing meanwhile: their lines are there already.
Replayed ReplayNet(const JournalRead& journal, const ReplayWatcher& watcher = {});
