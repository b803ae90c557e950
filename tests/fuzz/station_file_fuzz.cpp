// The station-file reader on any bytes. Two properties must hold for every input:
//  - what the reader makes of a file, written by the writer, reads back as the same records;
//  - a damaged line, put in place of one line of a file the writer wrote, changes no record
//    read from the other lines;
//  - the record store both programs keep holds the same records, and writes the same lines,
//    as the records the reader makes, however much of it stands as the file's own bytes.
// The input's first line is the damage, the rest the file.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "stations/station_format.h"

namespace {

// As the reader takes a file: its data ends at a Ctrl-Z.
std::string_view DataOf(std::string_view bytes) { return bytes.substr(0, bytes.find('\x1a')); }

std::string Written(const StationRecords& records, size_t from, size_t to) {
    std::string bytes;
    for (size_t r = from; r < to; ++r) bytes += StationLine(records[r]) + "\r\n";
    return bytes;
}

void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);

    const StationRecords read = StationRecordsOf(DataOf(input));
    Require(StationRecordsOf(Written(read, 1, read.size())) == read);

    StationStore store = StationStore::Of(FileBytes(DataOf(input)));
    Require(store.Records() == read);
    std::string line;
    for (size_t r = 1; r <= store.Count(); ++r) {
        Require(store.LineOf(r, line) == read[r].call);
        Require(line == StationLine(read[r]) && store.Call(r) == read[r].call &&
                store.Name(r) == read[r].name && store.Qth(r) == read[r].qth);
    }

    const size_t lineEnd = std::min(input.find('\n'), input.size());
    std::string damage(input.substr(0, lineEnd));
    std::erase(damage, '\x1a');  // a Ctrl-Z is the end of the data, not damage
    const StationRecords good = StationRecordsOf(DataOf(input.substr(lineEnd)));
    const size_t count = good.size() - 1;
    const size_t k = 1 + size % (count + 1);  // the line damaged, 1 to count + 1
    const size_t after = std::min(k + 1, good.size());
    const StationRecords damaged =
        StationRecordsOf(Written(good, 1, k) + damage + "\r\n" + Written(good, after, good.size()));
    const size_t before = k - 1, behind = good.size() - after;
    Require(damaged.size() - 1 >= before + behind);
    for (size_t r = 1; r <= before; ++r) Require(damaged[r] == good[r]);
    for (size_t r = 0; r < behind; ++r)
        Require(damaged[damaged.size() - 1 - r] == good[good.size() - 1 - r]);
    return 0;
}
