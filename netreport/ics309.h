// The net's communications log in the form of ICS 309: plain text of 80 columns, in pages of
// 60 lines that a form feed separates, each page with the form's blocks.
#pragma once

#include <string>

#include "netreport/net_record.h"
#include "netreport/report_options.h"

constexpr int kPageLines = 60;

// prepared is the local time the log is made at.
std::string CommunicationsLog(const NetRecord& net, const ReportOptions& options,
                              const Moment& prepared);
