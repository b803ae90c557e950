// The reply reader on any line. The item it gives follows the item rule, and any three items
// that replies can give (printable bytes, at most 255 of them), made a station record, are
// written so that they read back as the same record.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/console_services.h"
#include "stations/station_format.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string line(reinterpret_cast<const char*>(bytes), size);
    const std::string item = ReplyItem(line);
    Require(line.find(item) != std::string::npos);
    const size_t start = line.find_first_not_of(" \t\n");
    if (start != std::string::npos && line[start] == '"') {
        Require(item.find('"') == std::string::npos);
    } else {
        Require(item.find(',') == std::string::npos);
        Require(item.empty() || item.find_first_of(" \t\n") != 0);
    }

    // What ReadLine lets through: bytes from 32 up, at most 255; three replies from it.
    std::string typed;
    for (char c : line)
        if (static_cast<unsigned char>(c) >= 32 && typed.size() < 255) typed += c;
    const size_t third = typed.size() / 3;
    const StationRecord record{ReplyItem(typed.substr(0, third)),
                               ReplyItem(typed.substr(third, third)),
                               ReplyItem(typed.substr(2 * third))};
    const StationRecords read = StationRecordsOf(StationLine(record) + "\r\n");
    Require(read.size() == 2 && read[1] == record);
    return 0;
}
