#include "netreport/adif.h"

std::string AdifLog(const NetRecord&, const ReportOptions&, const Moment&) { return ""; }
