#include "stations/station_format.h"

#include <algorithm>
#include <numeric>

#include "services/console_services.h"

const std::string kStationFileName = "NET-LOG.DAT";

StationRecords ReadStationRecords() {
    CloseAll();
    OpenForReading(kStationFileName);
    StationRecords records = StationRecordsOf(RestOfFile());
    CloseAll();
    return records;
}

namespace {

// The fields of a record still being made from lines of fewer than three fields.
struct PartRecord {
    StationRecord record;
    int fields = 0;

    // Returns true when the record is complete.
    bool Take(std::string_view field) {
        std::string& into = fields == 0 ? record.call : fields == 1 ? record.name : record.qth;
        into = field;
        return ++fields == 3;
    }
};

void Finish(PartRecord& part, StationRecords& records) {
    if (part.fields == 0) return;
    records.push_back(std::move(part.record));
    part = PartRecord{};
}

// Where the line from at ends: at its CR or LF, whichever comes first.
size_t LineEnd(std::string_view data, size_t at) {
    size_t end = std::min(data.find('\n', at), data.size());
    return std::min(data.substr(0, end).find('\r', at), end);
}

}  // namespace

// Three fields make a record, as the programs write it, and fields of short lines are
// joined up to three. A line of three fields or more always starts a record: so a damaged
// line (a field lost, a quote left open) costs only its own record, never those after it.
// A quoted field ends with its line, since no program writes one across a line end.
StationRecords StationRecordsOf(std::string_view data) {
    StationRecords records(1);
    // One record a line, as the programs write the file: room made at once rather than grown.
    records.reserve(static_cast<size_t>(std::count(data.begin(), data.end(), '\n')) + 2);
    PartRecord part;
    std::vector<std::string_view> fields;
    size_t at = 0;
    while (at < data.size()) {
        size_t end = LineEnd(data, at);
        std::string_view line = data.substr(at, end - at);
        at = end + (data.substr(end, 2) == "\r\n" ? 2 : 1);
        if (line.find_first_not_of(' ') == std::string_view::npos) continue;  // empty lines
        fields.clear();
        for (size_t field = 0;; ++field) {
            fields.push_back(FieldOfLine(line, field));
            if (field == line.size()) break;
        }
        if (fields.size() >= 3) Finish(part, records);
        for (std::string_view field : fields)
            if (part.Take(field)) Finish(part, records);
    }
    Finish(part, records);
    return records;
}

namespace {

// A reply typed in double quotes may hold a comma, and a field read in quotes may start with
// a blank; such a field is written in quotes so that it reads back as the same one field.
// Neither can hold a quote, a CR, an LF or a Ctrl-Z: the reader and the replies give none.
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
