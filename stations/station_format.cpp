#include "stations/station_format.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "services/console_services.h"
#include "services/parallel_work.h"

const std::string kStationFileName = "NET-LOG.DAT";

namespace {

// A record as the reader finds it: its fields, left where they stand in the file's data, and
// its line when the record is a line of three fields of its own; plain when that line is
// known to be just what StationLine makes of the fields.
struct FieldsFound {
    std::string_view fields[3];
    std::string_view line;
    bool ownLine = false;
    bool plain = false;
};

// The fields of a record still being made from lines of fewer than three fields, between one
// stretch of lines and the next.
struct PartRecord {
    FieldsFound fields;
    int taken = 0;
};

// Where a line ends (its CR or LF, or the end of the data), where its first two commas are,
// how many it has (three standing for more), and whether it holds a quote.
struct LineScan {
    const char* end = nullptr;
    const char* commas[2] = {nullptr, nullptr};
    int commaCount = 0;
    bool quote = false;
};

void ScanLine(const char* at, const char* stop, LineScan& scan) {
    const char* end = at;
    for (; end < stop; ++end) {
        const char c = *end;
        if (c == ',') {
            if (scan.commaCount < 2) scan.commas[scan.commaCount] = end;
            scan.commaCount = std::min(scan.commaCount + 1, 3);
        } else if (c == '"') {
            scan.quote = true;
        } else if (c == '\n' || c == '\r') {
            break;
        }
    }
    scan.end = end;
}

// The same, sixteen bytes at a time, for a line that ends within its first 64 bytes and with
// as many bytes of the data read as it takes: false, having found nothing, for any other.
// Run for nearly every line of a file, it is built into the loop over them rather than
// called.
[[gnu::always_inline]] inline bool ScanShortLine(const char* at, const char* dataEnd,
                                                 LineScan& scan) {
#if defined(__SSE2__)
    std::uint64_t commas = 0, quotes = 0;
    for (int block = 0; block < 4 && dataEnd - at >= 16 * (block + 1); ++block) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * block));
        auto bitsOf = [&bytes](char c) {
            return static_cast<std::uint64_t>(
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)))));
        };
        const std::uint64_t ends = bitsOf('\n') | bitsOf('\r');
        commas |= bitsOf(',') << (16 * block);
        quotes |= bitsOf('"') << (16 * block);
        if (ends == 0) continue;
        const int length = 16 * block + std::countr_zero(ends);
        const std::uint64_t inLine = (std::uint64_t{1} << length) - 1;
        commas &= inLine;
        scan.end = at + length;
        scan.quote = (quotes & inLine) != 0;
        for (; scan.commaCount < 3 && commas != 0; ++scan.commaCount, commas &= commas - 1)
            if (scan.commaCount < 2) scan.commas[scan.commaCount] = at + std::countr_zero(commas);
        return true;
    }
#else
    (void)at;
    (void)dataEnd;
    (void)scan;
#endif
    return false;
}

// Three fields make a record, as the programs write it, and fields of short lines are
// joined up to three. A line of three fields or more always starts a record: so a damaged
// line (a field lost, a quote left open) costs only its own record, never those after it.
// A quoted field ends with its line, since no program writes one across a line end.
// Both the console's station file and the sort utility's read through here, so that the two
// cannot come to read a file differently. The lines from..to of data (to starts a line or is
// the end) are read after part; part is left with what the last of them left unfinished.
template <typename Found>
void FindStationRecords(std::string_view data, size_t from, size_t to, PartRecord& part,
                        Found&& found) {
    auto finish = [&] {
        if (part.taken == 0) return;
        found(part.fields);
        part = PartRecord{};
    };
    std::vector<std::string_view> fields;
    const char* const base = data.data();
    const char* const stop = base + to;
    const char* at = base + from;
    while (at < stop) {
        // One look at each byte finds the line's end and its commas. A line of two commas,
        // no quote, no field starting with a blank and none too long, as nearly every line
        // is, reads as its three pieces; any other goes field by field.
        LineScan scan;
        if (!ScanShortLine(at, base + data.size(), scan)) ScanLine(at, stop, scan);
        const char* const end = scan.end;
        const char* const* commas = scan.commas;
        const int commaCount = scan.commaCount;
        const bool quote = scan.quote;
        const std::string_view line(at, static_cast<size_t>(end - at));
        at = end + (end + 1 < stop && end[0] == '\r' && end[1] == '\n' ? 2 : 1);
        if (commaCount == 2 && !quote && line[0] != ' ' && commas[0][1] != ' ' &&
            (commas[1] + 1 == end || commas[1][1] != ' ')) {
            const std::string_view call(line.data(), static_cast<size_t>(commas[0] - line.data()));
            const std::string_view name(commas[0] + 1,
                                        static_cast<size_t>(commas[1] - commas[0] - 1));
            const std::string_view qth(commas[1] + 1, static_cast<size_t>(end - commas[1] - 1));
            if (call.size() <= kLongestField && name.size() <= kLongestField &&
                qth.size() <= kLongestField) {
                finish();
                found(FieldsFound{{call, name, qth}, line, true, true});
                continue;
            }
        }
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
            part.fields.fields[part.taken] = field;
            if (++part.taken == 3) finish();
        }
    }
}

template <typename Found>
void FindStationRecords(std::string_view data, Found&& found) {
    PartRecord part;
    FindStationRecords(data, 0, data.size(), part, found);
    if (part.taken > 0) found(part.fields);
}

// Room for the records made at once rather than grown, from the file's size: a record takes
// eight bytes or more of it in any file but a contrived one, for which the room grows. Room
// that the records do not take is never touched, so it costs no memory.
size_t RoomFor(std::string_view bytes) { return bytes.size() / 8 + 1; }

StationRecord RecordOf(const FieldsFound& found) {
    return {std::string(found.fields[0]), std::string(found.fields[1]),
            std::string(found.fields[2])};
}

}  // namespace

StationRecords StationRecordsOf(std::string_view data) {
    StationRecords records(1);
    FindStationRecords(
        data, [&records](const FieldsFound& found) { records.push_back(RecordOf(found)); });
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

}  // namespace

std::string StationLine(const StationRecord& record) {
    std::string line;
    JoinStationLine(record, line);
    return line;
}

StationStore::StationStore(std::initializer_list<StationRecord> records)
    : StationStore(StationRecords(records)) {}

StationStore::StationStore(const StationRecords& records) {
    for (size_t r = 1; r < records.size(); ++r) Add(records[r]);
}

namespace {

// The records of one stretch of a file's lines, read on their own: each a place in the bytes,
// or kBeside + its place among those the stretch keeps beside them.
struct StretchRead {
    size_t from = 0;
    size_t to = 0;
    RecordPlaces at;
    StationRecords beside;
    PartRecord left;  // what its last lines left unfinished
};

}  // namespace

// A long file is read in stretches of lines on several processors at once. A stretch that
// starts among the short lines of a record begun before it, as only a damaged file has, is
// read again from what the stretch before it left: the records are those one reading from
// the start would make.
StationStore StationStore::Of(FileBytes data) {
    const size_t parts = ThreadsFor(RoomFor(data.View()), 8);
    return Of(std::move(data), parts);
}

StationStore StationStore::Of(FileBytes data, size_t parts) {
    StationStore store;
    store.bytes_ = std::move(data);
    const std::string_view bytes = store.bytes_.View();
    std::vector<StretchRead> stretches(parts);
    for (size_t part = 1; part < parts; ++part) {
        size_t from = std::max(bytes.size() / parts * part, stretches[part - 1].from);
        from = std::min(bytes.find('\n', from), bytes.size());
        stretches[part].from = std::min(from + 1, bytes.size());
        stretches[part - 1].to = stretches[part].from;
    }
    stretches[parts - 1].to = bytes.size();
    auto read = [&](StretchRead& stretch, const PartRecord& before) {
        stretch.at = RecordPlaces(bytes.size());
        stretch.beside.clear();
        stretch.left = before;
        stretch.at.Reserve(RoomFor(bytes.substr(stretch.from, stretch.to - stretch.from)));
        FindStationRecords(
            bytes, stretch.from, stretch.to, stretch.left, [&](const FieldsFound& found) {
                if (found.plain || WrittenAsItStands(found)) {
                    stretch.at.Add(static_cast<Place>(found.line.data() - bytes.data()));
                } else {
                    stretch.at.Add(kBeside | stretch.beside.size());
                    stretch.beside.push_back(RecordOf(found));
                }
            });
    };
    RunInParallel(parts, [&](size_t part) { read(stretches[part], PartRecord{}); });
    size_t count = 0;
    for (size_t part = 0; part < parts; ++part) {
        if (part > 0 && stretches[part - 1].left.taken > 0)
            read(stretches[part], stretches[part - 1].left);
        count += stretches[part].at.Count();
    }
    const PartRecord last = stretches.back().left;
    store.at_ = RecordPlaces(bytes.size());
    store.at_.Reserve(count + 1);
    store.at_.UseLargePages();
    for (StretchRead& stretch : stretches) {
        const size_t first = store.at_.Count();
        store.at_.Add(stretch.at);
        if (!stretch.beside.empty()) {
            for (size_t k = first; k < store.at_.Count(); ++k) {
                const Place at = store.at_[k];
                if (at & kBeside)
                    store.at_.Set(k, store.KeepBeside(std::move(stretch.beside[at & ~kBeside])));
            }
        }
        stretch = StretchRead{};
    }
    if (last.taken > 0) store.at_.Add(store.KeepBeside(RecordOf(last.fields)));
    return store;
}

// The place the record will have; the places raise error 7 for one past what they count.
Place StationStore::KeepBeside(StationRecord record) {
    beside_.push_back(std::move(record));
    return kBeside | (beside_.size() - 1);
}

// A line written as it stands holds its three fields between two commas, up to its line end.
namespace {

// The line of a record that stands as it was read, from where it starts in data.
LineScan ScanStandingLine(std::string_view data, size_t at) {
    LineScan scan;
    const char* start = data.data() + at;
    if (!ScanShortLine(start, data.data() + data.size(), scan))
        ScanLine(start, data.data() + data.size(), scan);
    return scan;
}

}  // namespace

// A line that stands as it was read holds its three fields between its two commas.
StationStore::Fields StationStore::FieldsOf(size_t r) const {
    const Place at = at_[r - 1];
    if (at & kBeside) {
        const StationRecord& record = beside_[at & ~kBeside];
        return {record.call, record.name, record.qth};
    }
    const LineScan scan = ScanStandingLine(bytes_.View(), at);
    const char* start = bytes_.data() + at;
    const char* const* commas = scan.commas;
    return {{start, static_cast<size_t>(commas[0] - start)},
            {commas[0] + 1, static_cast<size_t>(commas[1] - commas[0] - 1)},
            {commas[1] + 1, static_cast<size_t>(scan.end - commas[1] - 1)}};
}

std::string_view StationStore::Call(size_t r) const {
    const Place at = at_[r - 1];
    if (at & kBeside) return beside_[at & ~kBeside].call;
    const char* start = bytes_.data() + at;
    const void* comma = std::memchr(start, ',', bytes_.size() - at);
    return {start, static_cast<size_t>(static_cast<const char*>(comma) - start)};
}

std::string_view StationStore::Name(size_t r) const { return FieldsOf(r).name; }

std::string_view StationStore::Qth(size_t r) const { return FieldsOf(r).qth; }

StationRecord StationStore::Record(size_t r) const {
    const Fields fields = FieldsOf(r);
    return {std::string(fields.call), std::string(fields.name), std::string(fields.qth)};
}

StationRecords StationStore::Records() const {
    StationRecords records(1);
    records.reserve(Count() + 1);
    for (size_t r = 1; r <= Count(); ++r) records.push_back(Record(r));
    return records;
}

void StationStore::Change(size_t r, StationRecord record) {
    const Place at = at_[r - 1];
    if (at & kBeside)
        beside_[at & ~kBeside] = std::move(record);
    else
        at_.Set(r - 1, KeepBeside(std::move(record)));
}

void StationStore::Add(StationRecord record) { at_.Add(KeepBeside(std::move(record))); }

void StationStore::Remove(size_t r) {
    // A record kept beside stays there unused: the place of every other is left as it is.
    at_.Remove(r - 1);
}

void StationStore::Reorder(const std::vector<std::uint32_t>& order) { at_.Reorder(order); }

std::string_view StationStore::LineOf(size_t r, std::string& line) const {
    const Place at = at_[r - 1];
    if (at & kBeside) {
        const StationRecord& record = beside_[at & ~kBeside];
        JoinStationLine(record, line);
        return std::string_view(line).substr(WrittenInQuotes(record.call) ? 1 : 0,
                                             record.call.size());
    }
    const LineScan scan = ScanStandingLine(bytes_.View(), at);
    const char* start = bytes_.data() + at;
    line.assign(start, scan.end);
    return std::string_view(line).substr(0, static_cast<size_t>(scan.commas[0] - start));
}

void StationStore::Fetch(size_t r) const {
    const Place at = at_[r - 1];
    if (!(at & kBeside)) __builtin_prefetch(bytes_.data() + at);
}

StationStore ReadStationStore() { return StationStore::Of(ReadFileBytes(kStationFileName)); }

namespace {

// A stretch of the records in their new order, made ready for writing: their lines one
// after another without line ends, where each ends, and whose it is.
struct LinesToWrite {
    std::string text;
    std::vector<std::uint32_t> ends;
    std::vector<std::uint32_t> callStarts;
    std::vector<std::uint32_t> callLengths;
};

void GatherLines(const StationStore& store, const std::vector<std::uint32_t>* order, size_t from,
                 size_t to, LinesToWrite& lines) {
    lines.text.clear();
    lines.ends.clear();
    lines.callStarts.clear();
    lines.callLengths.clear();
    std::string line;
    constexpr size_t kFetchAhead = 32;
    auto record = [order](size_t k) -> size_t { return order ? (*order)[k] : k; };
    for (size_t k = from; k < to; ++k) {
        // Lines taken in call order lie anywhere in the file's bytes: ask for one a few
        // lines early, so that it has arrived when its turn comes.
        if (k + kFetchAhead < to) store.Fetch(record(k + kFetchAhead));
        const std::string_view call = store.LineOf(record(k), line);
        lines.callStarts.push_back(
            static_cast<std::uint32_t>(lines.text.size() + (call.data() - line.data())));
        lines.callLengths.push_back(static_cast<std::uint32_t>(call.size()));
        lines.text += line;
        lines.ends.push_back(static_cast<std::uint32_t>(lines.text.size()));
    }
}

void WriteInOrder(const StationStore& store, const std::vector<std::uint32_t>* order,
                  const CallWritten& written) {
    CloseAll();
    OpenForWriting(kStationFileName);
    // The lines are gathered from all over the file's bytes a stretch at a time, several
    // stretches at once on as many processors, and then written one after another.
    const size_t count = store.Count() + 1;
    constexpr size_t kLinesInAStretch = 8192;
    const size_t threads = ThreadsFor(count, 8);
    std::vector<LinesToWrite> stretches(threads);
    for (size_t from = 1; from < count; from += threads * kLinesInAStretch) {
        RunInParallel(threads, [&](size_t part) {
            const size_t start = std::min(from + part * kLinesInAStretch, count);
            GatherLines(store, order, start, std::min(start + kLinesInAStretch, count),
                        stretches[part]);
        });
        for (const LinesToWrite& lines : stretches) {
            std::string_view text = lines.text;
            size_t start = 0;
            for (size_t n = 0; n < lines.ends.size(); ++n) {
                WriteLine(text.substr(start, lines.ends[n] - start));
                start = lines.ends[n];
                if (written) written(text.substr(lines.callStarts[n], lines.callLengths[n]));
            }
        }
    }
    CloseAll();
}

}  // namespace

void WriteStationStore(const StationStore& store, const CallWritten& written) {
    WriteInOrder(store, nullptr, written);
}

void WriteStationStore(const StationStore& store, const std::vector<std::uint32_t>& order,
                       const CallWritten& written) {
    WriteInOrder(store, &order, written);
}
