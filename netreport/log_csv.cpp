/*
 * Writes the net's log entries as CSV in their order, converting each moment first, since a change
 * to UTC can move the date too.
 */
#include "netreport/log_csv.h"

#include "netreport/report_text.h"
#include "netreport/report_time.h"

std::string CommunicationsLogAsCsv(const NetRecord& net, const ReportOptions& options) {
    std::string csv = CsvRecord({"DATE", "TIME", "FROM", "TO", "MESSAGE"});
    for (const LogEntry& entry : net.log) {
        const Moment at = ReportTime(entry.at, options.utc);
        csv += CsvRecord({at.date, HourMinute(at), entry.from, entry.to, entry.message});
    }
    return csv;
}
