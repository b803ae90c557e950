#include "stations/station_format.h"

#include <algorithm>
#include <cstring>

#include "services/console_services.h"
#include "stations/parallel_work.h"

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
    // A plain loop: fields are short, and a long file asks this of each of them.
    return field.starts_with(' ') ||
           std::any_of(field.begin(), field.end(), [](char c) { return c == ','; });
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

// Room for one record a line, as the programs write the file.
size_t LinesIn(std::string_view bytes) {
    size_t lines = 0;
    for (const char* at = bytes.data();
         const void* end = std::memchr(at, '\n', bytes.data() + bytes.size() - at);
         at = static_cast<const char*>(end) + 1)
        ++lines;
    return lines;
}

// A line written as it stands has no comma inside its call.
std::string_view CallOfLine(std::string_view line) { return line.substr(0, line.find(',')); }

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
    file.lineAt.reserve(LinesIn(bytes) + 2);
    file.lineAt.push_back(0);
    std::string_view fields[3];
    while (AtNextRecord()) {
        const size_t start = ReadPosition();
        ReadRecordFields(fields);
        if (placesFit && WrittenAsItStands(bytes, start, fields)) {
            file.lineAt.push_back(static_cast<std::uint32_t>(start));
        } else {
            if (file.keptWhole.size() >= kKeptWhole) RaiseError(7);  // past what memory holds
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
    return CallOfLine(std::string_view(file.bytes).substr(at));
}

namespace {

// A stretch of the records in their new order, made ready for writing: their lines one
// after another without line ends, where each ends, and the record kept whole for a line
// that was not written as it stood.
struct LinesToWrite {
    std::string text;
    std::vector<std::uint32_t> ends;
    std::vector<const StationRecord*> keptWhole;
};

void GatherLines(const CompactStationFile& file, const std::vector<std::uint32_t>& order,
                 size_t from, size_t to, LinesToWrite& lines) {
    lines.text.clear();
    lines.ends.clear();
    lines.keptWhole.clear();
    std::string joined;
    constexpr size_t kFetchAhead = 32;
    for (size_t k = from; k < to; ++k) {
        // Lines taken in call order lie anywhere in the file's bytes: ask for one a few
        // lines early, and for where it is a few lines before that, so that it has arrived
        // when its turn comes.
        if (k + 2 * kFetchAhead < to) __builtin_prefetch(&file.lineAt[order[k + 2 * kFetchAhead]]);
        if (k + kFetchAhead < to) {
            const std::uint32_t soon = file.lineAt[order[k + kFetchAhead]];
            if (!(soon & kKeptWhole)) __builtin_prefetch(file.bytes.data() + soon);
        }
        const std::uint32_t at = file.lineAt[order[k]];
        if (at & kKeptWhole) {
            const StationRecord& record = file.keptWhole[at & ~kKeptWhole];
            JoinStationLine(record, joined);
            lines.text += joined;
            lines.keptWhole.push_back(&record);
        } else {
            lines.text += LineAt(file, at);
            lines.keptWhole.push_back(nullptr);
        }
        lines.ends.push_back(static_cast<std::uint32_t>(lines.text.size()));
    }
}

}  // namespace

void WriteStationRecords(const CompactStationFile& file, const std::vector<std::uint32_t>& order,
                         const CallWritten& written) {
    CloseAll();
    OpenForWriting(kStationFileName);
    // The lines are gathered from all over the file's bytes a stretch at a time, several
    // stretches at once on as many processors, and then written one after another.
    constexpr size_t kLinesInAStretch = 8192;
    const size_t threads = ThreadsFor(order.size(), 8);
    std::vector<LinesToWrite> stretches(threads);
    for (size_t from = 1; from < order.size(); from += threads * kLinesInAStretch) {
        RunInParallel(threads, [&](size_t part) {
            const size_t start = std::min(from + part * kLinesInAStretch, order.size());
            GatherLines(file, order, start, std::min(start + kLinesInAStretch, order.size()),
                        stretches[part]);
        });
        for (const LinesToWrite& lines : stretches) {
            std::string_view text = lines.text;
            size_t start = 0;
            for (size_t n = 0; n < lines.ends.size(); ++n) {
                std::string_view line = text.substr(start, lines.ends[n] - start);
                start = lines.ends[n];
                WriteLine(line);
                written(lines.keptWhole[n] ? std::string_view(lines.keptWhole[n]->call)
                                           : CallOfLine(line));
            }
        }
    }
    CloseAll();
}
