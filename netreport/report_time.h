// The times of a report. The journal has the console's local time; a report gives it as it
// stands or in UTC, taken through the time zone of the machine the report is made on (TZ).
#pragma once

#include <string>

#include "netreport/net_record.h"
#include "services/device.h"

// The moment in the report's time: as journalled, or in UTC.
Moment ReportTime(const Moment& local, bool utc);
// The moment a clock reading stands for, in local time.
Moment MomentOf(const LocalTime& time);

// "HH:MM".
std::string HourMinute(const Moment& moment);
// "YYYYMMDD" and "HHMMSS", as ADIF writes them.
std::string CompactDate(const Moment& moment);
std::string CompactTime(const Moment& moment);
// The moment's date as a key that sorts: "YYYY-MM-DD".
std::string SortableDate(const std::string& mmddyyyy);
