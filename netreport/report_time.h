// The times of a report. The journal has the console's local time with its offset from UTC;
// a report gives it as it stands or in UTC. A time without an offset (a journal of version 1)
// is taken into UTC through the time zone of the machine the report is made on (TZ).
#pragma once

#include <string>

#include "services/console_services.h"

// The moment in the report's time: as journalled, or in UTC.
Moment ReportTime(const Moment& local, bool utc);
// The moment as the clock of another moment's zone gave it (a reading of this machine's
// clock in the net's own time); as it is when either has no offset.
Moment InZoneOf(const Moment& moment, const Moment& zone);

// "HH:MM".
std::string HourMinute(const Moment& moment);
// "YYYYMMDD" and "HHMMSS", as ADIF writes them.
std::string CompactDate(const Moment& moment);
std::string CompactTime(const Moment& moment);
// The moment's date as a key that sorts: "YYYY-MM-DD".
std::string SortableDate(const std::string& mmddyyyy);
