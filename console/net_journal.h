// The net's journal at the console's start and in trouble: a net that did not end is offered
// to be carried on, and rebuilt by replaying its journal through the operations that made
// it; otherwise a new net begins with a journal of its own.
#pragma once

#include <cstddef>

#include "journal/journal_format.h"

// After the title and the questions, before the printer check.
void StartOrResumeNet();

// The lines after the first two, replayed through the operations that wrote them into the net
// as it stands; the number of lines used, the first two counted.
size_t ReplayNet(const JournalRead& journal);
