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

std::string StationLine(const StationRecord& record) {
    return record.call + "," + record.name + "," + record.qth;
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
