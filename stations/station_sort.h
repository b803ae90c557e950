// Putting station records in ascending order of call, as both programs do.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "stations/station_format.h"

// Sorts records 1 to the last by call. Records with equal calls end in the order the gap
// passes below leave them in, so every sort must give exactly that order.
void SortByCall(StationRecords& records);

// The order SortByCall puts the records in, leaving them where they are: element k is the
// number of the record that belongs at place k (element 0 is 0, like the unused record 0).
// Writing a large file in this order saves moving every record about in memory.
std::vector<std::uint32_t> CallOrder(const StationRecords& records);

// The call of record r (from 1), wherever the records keep it.
using CallOfRecord = std::function<std::string_view(size_t record)>;
// The same order for count records of any form.
std::vector<std::uint32_t> CallOrder(size_t count, const CallOfRecord& callOf);

// With fewer than four records there is nothing to sort: says why for three seconds, in the
// colours in force, and returns true. The screen should be clear.
bool ShowTooFewToSort(size_t count);

// The gap passes on the records themselves, plainly as the method states them: a first gap
// of half the count, kept with its half; at each gap, passes comparing record i with record
// i + gap (rounded half to even) until one exchanges nothing; then the gap halved and cut to
// a whole number. The faster forms above are checked against this one.
void SortByCallWithGapPasses(StationRecords& records);
