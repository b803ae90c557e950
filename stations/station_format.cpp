#include "stations/station_format.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "services/console_services.h"
#include "stations/parallel_work.h"

const std::string kStationFileName = "NET-LOG.DAT";

namespace {

// A record as the reader finds it: its fields, left where they stand in the file's data, and
// its line when the record is a line of three fields of its own.
struct FieldsFound {
    std::string_view fields[3];
    std::string_view line;
    bool ownLine = false;
};

// Where the line from at ends: at its CR or LF, whichever comes first.
size_t LineEnd(std::string_view data, size_t at) {
    size_t end = std::min(data.find('\n', at), data.size());
    return std::min(data.substr(0, end).find('\r', at), end);
}

// Three fields make a record, as the programs write it, and fields of short lines are
// joined up to three. A line of three fields or more always starts a record: so a damaged
// line (a field lost, a quote left open) costs only its own record, never those after it.
// A quoted field ends with its line, since no program writes one across a line end.
// Both the console's station file and the sort utility's read through here, so that the two
// cannot come to read a file differently.
template <typename Found>
void FindStationRecords(std::string_view data, Found&& found) {
    FieldsFound part;
    int taken = 0;
    auto finish = [&] {
        if (taken == 0) return;
        found(part);
        part = FieldsFound{};
        taken = 0;
    };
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
        if (fields.size() >= 3) finish();
        if (fields.size() == 3) {
            found(FieldsFound{{fields[0], fields[1], fields[2]}, line, true});
            continue;
        }
        for (std::string_view field : fields) {
            part.fields[taken] = field;
            if (++taken == 3) finish();
        }
    }
    finish();
}

// One record a line, as the programs write the file: room made at once rather than grown.
size_t LinesIn(std::string_view bytes) {
    size_t lines = 0;
    for (const char* at = bytes.data();
         const void* end = std::memchr(at, '\n', bytes.data() + bytes.size() - at);
         at = static_cast<const char*>(end) + 1)
        ++lines;
    return lines;
}

StationRecord RecordOf(const FieldsFound& found) {
    return {std::string(found.fields[0]), std::string(found.fields[1]),
            std::string(found.fields[2])};
}

}  // namespace

StationRecords ReadStationRecords() {
    CloseAll();
    OpenForReading(kStationFileName);
    StationRecords records = StationRecordsOf(RestOfFile());
    CloseAll();
    return records;
}

StationRecords StationRecordsOf(std::string_view data) {
    StationRecords records(1);
    records.reserve(LinesIn(data) + 2);
    FindStationRecords(data, [&records](const FieldsFound& found) {
        records.push_back(RecordOf(found));
    });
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

// Neither can hold a quote, a CR, an LF or a Ctrl-Z: the reader and the replies give none.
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

// True when the record is its own line, its fields standing in it exactly as StationLine
// would write them, so that the line can be written back as it stands.
bool WrittenAsItStands(const FieldsFound& found) {
    if (!found.ownLine) return false;
    const char* at = found.line.data();
    const char* end = at + found.line.size();
    for (size_t k = 0; k < 3; ++k) {
        const std::string_view field = found.fields[k];
        if (field.data() != at || WrittenInQuotes(field)) return false;
        at += field.size();
        if (k < 2) {
            if (at == end || *at != ',') return false;
            ++at;
        }
    }
    return at == end;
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
    file.bytes = TakeFileBytes();
    const std::string_view bytes = file.bytes;
    // Places in the bytes are kept in four bytes each; in a file too long for that every
    // record is kept whole.
    const bool placesFit = bytes.size() < kKeptWhole;
    file.lineAt.reserve(LinesIn(bytes) + 2);
    file.lineAt.push_back(0);
    FindStationRecords(bytes, [&](const FieldsFound& found) {
        if (placesFit && WrittenAsItStands(found)) {
            file.lineAt.push_back(static_cast<std::uint32_t>(found.line.data() - bytes.data()));
        } else {
            if (file.keptWhole.size() >= kKeptWhole) RaiseError(7);  // past what memory holds
            file.lineAt.push_back(kKeptWhole | static_cast<std::uint32_t>(file.keptWhole.size()));
            file.keptWhole.push_back(RecordOf(found));
        }
    });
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
