/*
 * Gathers the stations of all nets into one table keyed by call, with a row of counts per net
 * beside it, in a single pass; both then go out as CSV or as padded text. Calls come out in the
 * map's sorted order, nets in the order given. That order matters: first and last dates are taken
 * from a net's place in the list, not by comparing dates.
 */
#include "netreport/attendance.h"

#include <algorithm>
#include <map>

#include "netreport/report_text.h"
#include "netreport/report_time.h"

namespace {

struct Attendee {
    std::string name, qth;
    int nets = 0;
    std::string first, last;  // MM-DD-YYYY
    int traffic = 0;
};

struct NetCount {
    Moment began;
    int checkIns = 0;
    int traffic = 0;
};

int TrafficOf(const StationInNet& station) { return static_cast<int>(station.traffic.size()); }

// A column of the text table: cut to its width and padded, or a number set to the right.
std::string Column(const std::string& text, size_t width) {
    return Padded(Cut(text, width), width);
}
std::string Number(int n, size_t width) {
    const std::string digits = std::to_string(n);
    // The min keeps the unsigned subtraction from wrapping: 7 in width 4 gets three blanks, while
    // 12345 in width 4 gets none and is printed whole, pushing the line wider.
    return std::string(width - std::min(width, digits.size()), ' ') + digits;
}

}  // namespace

std::string Attendance(const std::vector<NetRecord>& nets, const ReportOptions& options) {
    // Stations by call; the name and QTH are those of the latest net.
    std::map<std::string, Attendee> stations;
    std::vector<NetCount> counts;
    for (const NetRecord& net : nets) {
        NetCount count{ReportTime(net.began, options.utc)};
        for (const StationInNet& station : net.stations) {
            // The first sight of a call creates its entry with zero counts and empty dates; later
            // nets add to the same one.
            Attendee& a = stations[station.call];
            const std::string date = ReportTime(station.firstCheckIn, options.utc).date;
            a.name = station.name;
            a.qth = station.qth;
            ++a.nets;
            // An empty date marks a station not met before, so only its earliest net in the list
            // sets first, while last moves on with each net.
            if (a.first.empty()) a.first = date;
            a.last = date;
            a.traffic += TrafficOf(station);
            // Adds one for each station in the record, however many times it checked in during
            // that net; the record's own checkIns is not used.
            ++count.checkIns;
            count.traffic += TrafficOf(station);
        }
        counts.push_back(count);
    }

    if (options.csv) {
        std::string csv = CsvRecord({"CALL", "NAME", "QTH", "NETS", "FIRST", "LAST", "TRAFFIC"});
        for (const auto& [call, a] : stations)
            csv += CsvRecord({call, a.name, a.qth, std::to_string(a.nets), a.first, a.last,
                              std::to_string(a.traffic)});
        // An empty line parts the two tables, which have different columns.
        csv += "\r\n";
        csv += CsvRecord({"NET", "CHECK-INS", "TRAFFIC"});
        for (const NetCount& net : counts)
            csv += CsvRecord({net.began.date + " " + HourMinute(net.began),
                              std::to_string(net.checkIns), std::to_string(net.traffic)});
        return csv;
    }

    // Either end of the period may be open: with only a from date the heading reads NETS FROM that
    // date TO THE LAST.
    std::string period = options.from.empty() && options.to.empty()
                             ? "ALL NETS"
                             : "NETS FROM " + (options.from.empty() ? "THE FIRST" : options.from) +
                                   " TO " + (options.to.empty() ? "THE LAST" : options.to);
    std::string text = TextLine("ATTENDANCE: " + period + (options.utc ? "  (UTC)" : ""));
    text += TextLine("");
    text += TextLine(Column("CALL", 10) + " " + Column("NAME", 14) + " " + Column("QTH", 18) +
                     " NETS " + Column("FIRST", 10) + " " + Column("LAST", 10) + " TRAFFIC");
    text += TextLine(std::string(10, '-') + " " + std::string(14, '-') + " " +
                     std::string(18, '-') + " ---- ---------- ---------- -------");
    // The dates go in without Column because MM-DD-YYYY already fills the ten places their
    // headings have.
    for (const auto& [call, a] : stations)
        text +=
            TextLine(Column(call, 10) + " " + Column(a.name, 14) + " " + Column(a.qth, 18) + " " +
                     Number(a.nets, 4) + " " + a.first + " " + a.last + " " + Number(a.traffic, 7));
    text += TextLine("");
    text += TextLine("NET               CHECK-INS  TRAFFIC");
    text += TextLine("----------------  ---------  -------");
    int checkIns = 0, traffic = 0;
    for (const NetCount& net : counts) {
        text += TextLine(Column(net.began.date + " " + HourMinute(net.began), 16) + "  " +
                         Number(net.checkIns, 9) + "  " + Number(net.traffic, 7));
        checkIns += net.checkIns;
        traffic += net.traffic;
    }
    text += TextLine("----------------  ---------  -------");
    // The closing line sums the net rows, so a station that attended three nets counts three times
    // in the check-ins.
    text += TextLine(
        Column(std::to_string(counts.size()) + (counts.size() == 1 ? " NET" : " NETS"), 16) + "  " +
        Number(checkIns, 9) + "  " + Number(traffic, 7));
    return text;
}
