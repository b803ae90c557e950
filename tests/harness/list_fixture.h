// A check-in list made through the list's own operations, for the tests of what reads it
// (the alerts, the log sheet): no slot is ever set by hand.
#pragma once

#include <string>
#include <vector>

#include "net/checkin_list.h"

// Each slot a station's check-in with its one item, a call ending in "+" a further traffic
// slot of the station before it.
void PutOnList(const std::vector<CheckIn>& slots);

// The station being checked in after them, as the completion of a batch leaves it once its
// call is confirmed.
void BeginCheckInOf(const std::string& call, const std::string& name, const std::string& qth);
