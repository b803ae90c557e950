// NET-LOG.DAT: one line for every station, call, name and QTH joined by commas, CR LF.
// Shared by the console and the sort utility.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct StationRecord {
    std::string call;
    std::string name;
    std::string qth;
    bool operator==(const StationRecord&) const = default;
};

// Record numbers start at 1; element 0 of a list of records is never used.
using StationRecords = std::vector<StationRecord>;

extern const std::string kStationFileName;

// Reads the whole station file. Three fields make a record, whatever lines they stand on;
// empty lines between records are passed over, and a last record that lacks fields keeps
// them empty. A missing file raises error 53.
StationRecords ReadStationRecords();

// The record's line without its CR LF: the fields joined by commas, nothing quoted but a
// field that would not read back whole otherwise.
std::string StationLine(const StationRecord& record);

using RecordWritten = std::function<void(const StationRecord&)>;

// Replaces the station file with these records, calling written after each one.
void WriteStationRecords(const StationRecords& records, const RecordWritten& written = {});
// The same with the records taken in this order: element k is the number of the record for
// line k; element 0 is not used.
void WriteStationRecords(const StationRecords& records, const std::vector<size_t>& order,
                         const RecordWritten& written = {});
