// NET-LOG.DAT: one line for every station, call, name and QTH joined by commas, CR LF.
// Shared by the console and the sort utility.
#pragma once

#include <functional>
#include <string>
#include <string_view>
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

// Reads the whole station file. A missing file raises error 53.
StationRecords ReadStationRecords();
// The records of a station file's data (to its Ctrl-Z). Every line of three fields, as the
// programs write them, is one record; the fields of shorter lines are joined up to three; a
// line of more gives the rest to the next record. Empty lines are passed over, and a record
// that lacks fields keeps them empty. Whatever this makes of a file, written again it reads
// back as the same records.
StationRecords StationRecordsOf(std::string_view data);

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
