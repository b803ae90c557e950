// The net as an ADIF 3.1 log (.adi), for logbook programs: one record per station that
// checked in.
#pragma once

#include <string>

#include "netreport/net_record.h"
#include "netreport/report_options.h"

// created is the local time the log is made at.
std::string AdifLog(const NetRecord& net, const ReportOptions& options, const Moment& created);
