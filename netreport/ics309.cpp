#include "netreport/ics309.h"

std::string CommunicationsLog(const NetRecord&, const ReportOptions&, const Moment&) { return ""; }
