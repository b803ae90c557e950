// The station viewer's table: call, name and location under one heading, fifteen rows to a
// page on rows 5 to 19.
#pragma once

#include "stations/station_format.h"

constexpr int kTableRows = 15;

// Clears the screen for a new page and leaves the rows' colour set.
void ShowTableHeading();
// The call from the cursor, then the name and the location in their columns, then a line
// break.
void ShowStationFields(const StationRecord& record);
