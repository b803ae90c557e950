#include "netreport/log_csv.h"

std::string CommunicationsLogAsCsv(const NetRecord&, const ReportOptions&) { return ""; }
