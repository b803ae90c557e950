#include "stations/station_format.h"

#include "services/console_services.h"

const std::string kStationFileName = "NET-LOG.DAT";

StationRecords ReadStationRecords() {
    CloseAll();
    OpenForReading(kStationFileName);
    StationRecords records(1);
    for (SkipEmptyLines(); !AtEnd(); SkipEmptyLines()) {
        StationRecord record;
        record.call = ReadItem();
        record.name = ReadItem();
        record.qth = ReadItem();
        records.push_back(std::move(record));
    }
    CloseAll();
    return records;
}

namespace {

// A reply typed in double quotes may hold a comma, and a field read in quotes may start with
// a blank; such a field is written in quotes so that it reads back as the same one field.
std::string FieldText(const std::string& field) {
    if (field.find(',') != std::string::npos || field.starts_with(' ')) return '"' + field + '"';
    return field;
}

}  // namespace

std::string StationLine(const StationRecord& record) {
    return FieldText(record.call) + "," + FieldText(record.name) + "," + FieldText(record.qth);
}

void WriteStationRecords(const StationRecords& records,
                         const std::function<void(const StationRecord&)>& written) {
    CloseAll();
    OpenForWriting(kStationFileName);
    for (size_t r = 1; r < records.size(); ++r) {
        WriteLine(StationLine(records[r]));
        if (written) written(records[r]);
    }
    CloseAll();
}
