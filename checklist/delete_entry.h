// Alt-X: taking one slot out of the check-in list; the later slots close the gap.
#pragma once

#include "net/entry.h"

Entry DeleteCheckIn();
