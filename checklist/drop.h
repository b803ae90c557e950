// Alt-D: dropping a station that has left the net, or cancelling traffic a station listed.
#pragma once

#include "net/entry.h"

Entry DropCallOrTraffic();
