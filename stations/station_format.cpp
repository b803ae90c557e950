#include "stations/station_format.h"

#include <numeric>

#include "services/console_services.h"

const std::string kStationFileName = "NET-LOG.DAT";

StationRecords ReadStationRecords() {
    CloseAll();
    OpenForReading(kStationFileName);
    StationRecords records(1);
    // One record a line, as the programs write the file.
    records.reserve(static_cast<size_t>(FilledLinesLeft()) + 1);
    for (SkipEmptyLines(); !AtEnd(); SkipEmptyLines()) {
        StationRecord& record = records.emplace_back();
        record.call = ReadItem();
        record.name = ReadItem();
        record.qth = ReadItem();
    }
    CloseAll();
    return records;
}

namespace {

// A reply typed in double quotes may hold a comma, and a field read in quotes may start with
// a blank; such a field is written in quotes so that it reads back as the same one field.
void AppendField(std::string& line, const std::string& field) {
    bool quoted = field.find(',') != std::string::npos || field.starts_with(' ');
    if (quoted) line += '"';
    line += field;
    if (quoted) line += '"';
}

// Into a line kept from the one before, so that a long file is written without making a new
// string for every record.
void JoinStationLine(const StationRecord& record, std::string& line) {
    line.clear();
    AppendField(line, record.call);
    line += ',';
    AppendField(line, record.name);
    line += ',';
    AppendField(line, record.qth);
}

}  // namespace

std::string StationLine(const StationRecord& record) {
    std::string line;
    JoinStationLine(record, line);
    return line;
}

void WriteStationRecords(const StationRecords& records, const RecordWritten& written) {
    std::vector<size_t> order(records.size());
    std::iota(order.begin(), order.end(), size_t{0});
    WriteStationRecords(records, order, written);
}

void WriteStationRecords(const StationRecords& records, const std::vector<size_t>& order,
                         const RecordWritten& written) {
    CloseAll();
    OpenForWriting(kStationFileName);
    std::string line;
    constexpr size_t kFetchAhead = 16;
    for (size_t k = 1; k < order.size(); ++k) {
        // Records taken out of order lie anywhere in memory: ask for one a few lines early,
        // and for its text that does not fit inside it when it has arrived.
        if (k + kFetchAhead < order.size()) {
            const char* bytes = reinterpret_cast<const char*>(&records[order[k + kFetchAhead]]);
            __builtin_prefetch(bytes);
            __builtin_prefetch(bytes + sizeof(StationRecord) - 1);
        }
        if (k + kFetchAhead / 2 < order.size()) {
            const StationRecord& soon = records[order[k + kFetchAhead / 2]];
            for (const std::string* field : {&soon.call, &soon.name, &soon.qth})
                __builtin_prefetch(field->data());
        }
        const StationRecord& record = records[order[k]];
        JoinStationLine(record, line);
        WriteLine(line);
        if (written) written(record);
    }
    CloseAll();
}
