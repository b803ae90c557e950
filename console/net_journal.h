// The net's journal at the console's start and in trouble: a net that did not end is offered
// to be carried on, and rebuilt by replaying its journal through the operations that made
// it; otherwise a new net begins with a journal of its own.
#pragma once

// After the title and the questions, before the printer check.
void StartOrResumeNet();
