// The program: the journals a report reads, and the report made from them.
#pragma once

#include <string>
#include <vector>

#include "netreport/net_record.h"
#include "netreport/report_options.h"
#include "services/device.h"

// The report the options ask for, of the journals in the current directory, made at the
// local time now. False, with the failure in one line, when a journal cannot be read. What
// the operator should know of a report made all the same goes to notices, a line each.
bool MakeReport(const ReportOptions& options, const Moment& now, std::string& report,
                std::string& failure, std::vector<std::string>* notices = nullptr);

// The whole program: the report goes to standard output or to its file, a failure in one
// line to standard error. Returns the exit status.
int RunNetReport(const std::vector<std::string>& arguments, Clock& clock);
