// Alt-T: every traffic item on the check-in list, with the station that listed it.
#pragma once

#include "net/entry.h"

Entry ListTraffic();
