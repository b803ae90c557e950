// Attendance over many nets: each station with the nets it attended, then each net's counts.
#pragma once

#include <string>
#include <vector>

#include "netreport/net_record.h"
#include "netreport/report_options.h"

// The nets in the order they began.
std::string Attendance(const std::vector<NetRecord>& nets, const ReportOptions& options);
