// NET-LOG.DAT: one line for every station, call, name and QTH joined by commas, CR LF.
// Shared by the console and the sort utility.
#pragma once

#include <cstdint>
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

// Replaces the station file with these records.
void WriteStationRecords(const StationRecords& records);

// The station file as the sort utility keeps it, to sort it and write it back in one go:
// the file's bytes as they are, and where each record's line starts in them. Its records
// are read by the same rules as ReadStationRecords; a record whose line would not be written
// back as it stands (a field in quotes, a record spread over lines or sharing one, a field
// cut to its longest) is kept whole beside the bytes.
struct CompactStationFile {
    std::string bytes;
    // For record r from 1 (element 0 is not used): where its line starts in bytes, or
    // kKeptWhole + its place in keptWhole.
    std::vector<std::uint32_t> lineAt;
    StationRecords keptWhole;
};
constexpr std::uint32_t kKeptWhole = std::uint32_t{1} << 31;

CompactStationFile ReadCompactStationFile();
size_t RecordCount(const CompactStationFile& file);
std::string_view CallOf(const CompactStationFile& file, size_t record);

using CallWritten = std::function<void(std::string_view call)>;

// Replaces the station file with the records in this order: element k is the number of the
// record for line k; element 0 is not used. written is called after each line.
void WriteStationRecords(const CompactStationFile& file, const std::vector<std::uint32_t>& order,
                         const CallWritten& written);
