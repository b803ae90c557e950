// Completing a batch of typed calls, one check-in after another: the look-up of each call,
// the confirmation screen and the operator's answer to it.
#pragma once

#include "net/entry.h"

// Takes the pending calls in slot order; ends on the main screen when the batch is used up
// or the operator asks for more check-ins.
Entry CompleteBatch();
// A check-in that was being completed when the program stopped, now that its net is carried
// on: a confirmed one goes on with its traffic and the rest of its batch after it; one not
// yet confirmed waits in the batch, as after "M", for the operator to complete it again.
void ResumeCheckIn();
