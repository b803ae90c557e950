#include "stations/station_format.h"

#include <algorithm>

#include "services/console_services.h"

const std::string kStationFileName = "NET-LOG.DAT";

namespace {

// Empty lines between records are passed over; false once no data is left.
bool AtNextRecord() {
    SkipEmptyLines();
    return !AtEnd();
}

// Three fields make a record, whatever lines they stand on.
void ReadRecordFields(std::string_view (&fields)[3]) {
    for (std::string_view& field : fields) field = ReadItemInPlace();
}

}  // namespace

StationRecords ReadStationRecords() {
    CloseAll();
    OpenForReading(kStationFileName);
    StationRecords records(1);
    // One record a line, as the programs write the file.
    records.reserve(static_cast<size_t>(FilledLinesLeft()) + 1);
    std::string_view fields[3];
    while (AtNextRecord()) {
        ReadRecordFields(fields);
        records.push_back({std::string(fields[0]), std::string(fields[1]), std::string(fields[2])});
    }
    CloseAll();
    return records;
}

namespace {

// A reply typed in double quotes may hold a comma, and a field read in quotes may start with
// a blank; such a field is written in quotes so that it reads back as the same one field.
bool WrittenInQuotes(std::string_view field) {
    return field.find(',') != std::string_view::npos || field.starts_with(' ');
}

void AppendField(std::string& line, const std::string& field) {
    bool quoted = WrittenInQuotes(field);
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

constexpr bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// True when the record's fields stand in bytes from start to the end of its line exactly as
// StationLine would write them, so that the line can be written back as it stands.
bool WrittenAsItStands(std::string_view bytes, size_t start, const std::string_view (&fields)[3]) {
    const char* at = bytes.data() + start;
    const char* end = bytes.data() + bytes.size();
    for (size_t k = 0; k < 3; ++k) {
        const std::string_view field = fields[k];
        if (field.data() != at || WrittenInQuotes(field) ||
            std::any_of(field.begin(), field.end(), [](char c) { return IsLineEnd(c); })) {
            return false;
        }
        at += field.size();
        if (k < 2) {
            if (at == end || *at != ',') return false;
            ++at;
        } else if (at != end && !IsLineEnd(*at)) {
            return false;
        }
    }
    return true;
}

// The line of a record written as it stands, without its line end.
std::string_view LineAt(const CompactStationFile& file, std::uint32_t at) {
    std::string_view rest = std::string_view(file.bytes).substr(at);
    rest = rest.substr(0, rest.find('\r'));
    return rest.substr(0, rest.find('\n'));
}

}  // namespace

std::string StationLine(const StationRecord& record) {
    std::string line;
    JoinStationLine(record, line);
    return line;
}

void WriteStationRecords(const StationRecords& records) {
    CloseAll();
    OpenForWriting(kStationFileName);
    std::string line;
    for (size_t r = 1; r < records.size(); ++r) {
        JoinStationLine(records[r], line);
        WriteLine(line);
    }
    CloseAll();
}

CompactStationFile ReadCompactStationFile() {
    CloseAll();
    OpenForReading(kStationFileName);
    CompactStationFile file;
    const std::string_view bytes = FileBytes();
    // Places in the bytes are kept in four bytes each; in a file too long for that every
    // record is kept whole.
    const bool placesFit = bytes.size() < kKeptWhole;
    file.lineAt.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 2);
    file.lineAt.push_back(0);
    std::string_view fields[3];
    while (AtNextRecord()) {
        const size_t start = ReadPosition();
        ReadRecordFields(fields);
        if (placesFit && WrittenAsItStands(bytes, start, fields)) {
            file.lineAt.push_back(static_cast<std::uint32_t>(start));
        } else {
            file.lineAt.push_back(kKeptWhole | static_cast<std::uint32_t>(file.keptWhole.size()));
            file.keptWhole.push_back(
                {std::string(fields[0]), std::string(fields[1]), std::string(fields[2])});
        }
    }
    file.bytes = TakeFileBytes();
    return file;
}

size_t RecordCount(const CompactStationFile& file) { return file.lineAt.size() - 1; }

std::string_view CallOf(const CompactStationFile& file, size_t record) {
    const std::uint32_t at = file.lineAt[record];
    if (at & kKeptWhole) return file.keptWhole[at & ~kKeptWhole].call;
    // A line written as it stands has no comma inside its call.
    std::string_view rest = std::string_view(file.bytes).substr(at);
    return rest.substr(0, rest.find(','));
}

void WriteStationRecords(const CompactStationFile& file, const std::vector<std::uint32_t>& order,
                         const CallWritten& written) {
    CloseAll();
    OpenForWriting(kStationFileName);
    std::string joined;
    constexpr size_t kFetchAhead = 32;
    for (size_t k = 1; k < order.size(); ++k) {
        // Lines taken in call order lie anywhere in the file's bytes: ask for one a few
        // lines early, and for where it is a few lines before that, so that it has arrived
        // when its turn comes.
        if (k + 2 * kFetchAhead < order.size())
            __builtin_prefetch(&file.lineAt[order[k + 2 * kFetchAhead]]);
        if (k + kFetchAhead < order.size()) {
            const std::uint32_t soon = file.lineAt[order[k + kFetchAhead]];
            if (!(soon & kKeptWhole)) __builtin_prefetch(file.bytes.data() + soon);
        }
        const std::uint32_t at = file.lineAt[order[k]];
        if (at & kKeptWhole) {
            JoinStationLine(file.keptWhole[at & ~kKeptWhole], joined);
            WriteLine(joined);
        } else {
            WriteLine(LineAt(file, at));
        }
        written(CallOf(file, order[k]));
    }
    CloseAll();
}
