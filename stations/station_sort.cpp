#include "stations/station_sort.h"

#include <utility>

#include "services/console_services.h"

void SortByCall(StationRecords& records) { SortByCallWithGapPasses(records); }

void SortByCallWithGapPasses(StationRecords& records) {
    const double count = static_cast<double>(records.size()) - 1;
    for (double gap = count / 2; gap > 0; gap = Int(gap / 2)) {
        bool exchanged = true;
        while (exchanged) {
            exchanged = false;
            for (long i = 1; i <= count - gap; ++i) {
                long j = RoundHalfEven(static_cast<double>(i) + gap);
                // std::string compares bytes as unsigned, a prefix before the longer string.
                if (records[i].call > records[j].call) {
                    std::swap(records[i], records[j]);
                    exchanged = true;
                }
            }
        }
    }
}
