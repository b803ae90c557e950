// Completing a batch of typed calls, one check-in after another: the look-up of each call,
// the confirmation screen and the operator's answer to it.
#pragma once

#include "net/entry.h"

// Takes the pending calls in slot order; ends on the main screen when the batch is used up
// or the operator asks for more check-ins.
Entry CompleteBatch();
