#include "netreport/attendance.h"

std::string Attendance(const std::vector<NetRecord>&, const ReportOptions&) { return ""; }
