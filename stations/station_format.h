// NET-LOG.DAT: one line for every station, call, name and QTH joined by commas, CR LF.
// Shared by the console and the sort utility.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "services/console_services.h"
#include "stations/record_places.h"

struct StationRecord {
    std::string call;
    std::string name;
    std::string qth;
    bool operator==(const StationRecord&) const = default;
};

// Record numbers start at 1; element 0 of a list of records is never used.
using StationRecords = std::vector<StationRecord>;

extern const std::string kStationFileName;

// The records of a station file's data (to its Ctrl-Z). Every line of three fields, as the
// programs write them, is one record; the fields of shorter lines are joined up to three; a
// line of more gives the rest to the next record. Empty lines are passed over, and a record
// that lacks fields keeps them empty. Whatever this makes of a file, written again it reads
// back as the same records.
StationRecords StationRecordsOf(std::string_view data);

// The record's line without its CR LF: the fields joined by commas, nothing quoted but a
// field that would not read back whole otherwise.
std::string StationLine(const StationRecord& record);

// The station file's records as both programs keep them: the file's bytes as they were
// read, in one buffer, and for each record where its line starts in them. A record whose line
// would not be written back as it stands (a field in quotes, a record spread over lines or
// sharing one, a field cut to its longest), and a record changed or added since, is kept
// whole beside the bytes. Records are numbered from 1.
class StationStore {
public:
    StationStore() = default;
    // Records that stand beside no file, such as a test's; element 0 is not used.
    StationStore(std::initializer_list<StationRecord> records);
    StationStore(const StationRecords& records);

    // The records of a station file's data (to its Ctrl-Z), read as StationRecordsOf reads
    // them, the data kept as the buffer.
    static StationStore Of(FileBytes data);
    // The same, read in the given number of stretches of lines at once, however short.
    static StationStore Of(FileBytes data, size_t stretches);

    size_t Count() const { return at_.Count(); }
    std::string_view Call(size_t r) const;
    std::string_view Name(size_t r) const;
    std::string_view Qth(size_t r) const;
    StationRecord Record(size_t r) const;
    // Every record, element 0 unused.
    StationRecords Records() const;

    void Change(size_t r, StationRecord record);
    void Add(StationRecord record);
    // The records after r move up by one place, keeping their order.
    void Remove(size_t r);
    // Record k becomes the one that was record order[k] (element 0 is not used).
    void Reorder(const std::vector<std::uint32_t>& order);

    // The line StationLine makes of record r, without its line end, into line; returns its
    // call, where it stands in line.
    std::string_view LineOf(size_t r, std::string& line) const;
    // Asks for record r to be brought near, for a reader about to take it out of order.
    void Fetch(size_t r) const;

private:
    struct Fields {
        std::string_view call, name, qth;
    };
    Fields FieldsOf(size_t r) const;
    Place KeepBeside(StationRecord record);

    FileBytes bytes_;
    // For record r, element r - 1: where its line starts in bytes_, or kBeside + its place in
    // beside_.
    RecordPlaces at_;
    StationRecords beside_;
};

// Reads the whole station file into a store. A missing file raises error 53.
StationStore ReadStationStore();

using CallWritten = std::function<void(std::string_view call)>;

// Replaces the station file with the store's records, in record order or in this order:
// element k is the number of the record for line k; element 0 is not used. written, when
// given, is called after each line.
void WriteStationStore(const StationStore& store, const CallWritten& written = {});
void WriteStationStore(const StationStore& store, const std::vector<std::uint32_t>& order,
                       const CallWritten& written = {});
