// The communications log as CSV for a spreadsheet: a header row, then one row per line of
// the log, with the date of each: DATE, TIME, FROM, TO, MESSAGE.
#pragma once

#include <string>

#include "netreport/net_record.h"
#include "netreport/report_options.h"

std::string CommunicationsLogAsCsv(const NetRecord& net, const ReportOptions& options);
