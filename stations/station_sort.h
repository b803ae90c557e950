// Putting station records in ascending order of call, as both programs do.
#pragma once

#include "stations/station_format.h"

// Sorts records 1 to the last by call. Records with equal calls end in the order the passes
// below leave them in, so every sort must give exactly that order.
void SortByCall(StationRecords& records);

// The passes themselves: a first gap of half the count, kept with its half; at each gap,
// passes comparing record i with record i + gap (rounded half to even) until one exchanges
// nothing; then the gap halved and cut to a whole number.
void SortByCallWithGapPasses(StationRecords& records);
