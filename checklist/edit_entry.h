// Alt-E: correcting the call, name, QTH or traffic item of one slot of the check-in list.
#pragma once

#include "net/entry.h"

Entry EditCheckIn();
