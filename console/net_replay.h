// A net rebuilt from its journal: each line replayed through the operation that wrote it.
#pragma once

#include <cstddef>

#include "journal/journal_format.h"

// The lines after the first two, replayed into the net as it stands, each only where its
// operation could have been made: a line that the console could not have written at that
// point stops the replay, as a damaged line does. The number of lines used, the first two
// counted. The operations write nothing meanwhile: their lines are there already.
size_t ReplayNet(const JournalRead& journal);
