#include "netreport/adif.h"

#include <algorithm>
#include <cctype>

#include "netreport/report_text.h"
#include "netreport/report_time.h"

namespace {

// Every line ends as a logbook program on any system reads it.
constexpr const char* kLineEnd = "\r\n";

// One field: its length, counted in bytes, delimits the value, so the value may hold any
// character. type is ADIF's data type indicator, for the fields the standard does not type.
std::string Field(const std::string& name, const std::string& value, const char* type = nullptr) {
    std::string field = "<" + name + ":" + std::to_string(value.size());
    if (type) field += std::string(":") + type;
    return field + ">" + value + " ";
}

std::string FieldWhenGiven(const std::string& name, const std::string& value) {
    return value.empty() ? "" : Field(name, value);
}

std::string Cased(std::string text, int (*change)(int)) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [change](unsigned char c) { return static_cast<char>(change(c)); });
    return text;
}

// A reader takes the first '<' for the first field's start, so none may stand in the
// header's text; its brackets become round ones.
std::string HeaderText(const NetRecord& net, const ReportOptions& options) {
    const Moment began = ReportTime(net.began, options.utc);
    std::string text = "tallyrig netreport: ";
    if (!options.net.empty()) text += options.net + ", ";
    text += "the net of " + began.date + " " + HourMinute(began) + (options.utc ? " UTC" : "");
    if (!options.incident.empty()) text += ", incident " + options.incident;
    // A journal of version 1 says nothing of its zone.
    if (net.localTimeOnly) text += "; its times made UTC by this machine's time zone";
    std::replace(text.begin(), text.end(), '<', '(');
    std::replace(text.begin(), text.end(), '>', ')');
    return text;
}

std::string Header(const NetRecord& net, const ReportOptions& options, const Moment& created) {
    const Moment utc = ReportTime(created, true);
    return HeaderText(net, options) + kLineEnd + Field("ADIF_VER", "3.1.4") +
           Field("PROGRAMID", "tallyrig") + Field("PROGRAMVERSION", TALLYRIG_VERSION) +
           Field("CREATED_TIMESTAMP", CompactDate(utc) + " " + CompactTime(utc)) + "<EOH>" +
           kLineEnd;
}

// The station's traffic, each item with its fate: "ITEM (PASSED); ITEM (NOT PASSED)".
std::string TrafficOf(const StationInNet& station) {
    std::string comment;
    for (size_t i = 0; i < station.traffic.size(); ++i) {
        const ListedItem& item = station.traffic[i];
        if (i > 0) comment += "; ";
        comment += item.text + " (" + FateName(item.fate) + ")";
    }
    return comment;
}

// ADIF's times are UTC, whatever the other reports give.
std::string Record(const StationInNet& station, const ReportOptions& options) {
    const Moment on = ReportTime(station.firstCheckIn, true);
    std::string record = Field("CALL", station.call) + Field("QSO_DATE", CompactDate(on)) +
                         Field("TIME_ON", CompactTime(on)) + FieldWhenGiven("NAME", station.name) +
                         FieldWhenGiven("QTH", station.qth) +
                         FieldWhenGiven("COMMENT", TrafficOf(station));
    if (station.dropped) {
        const Moment off = ReportTime(station.droppedAt, true);
        if (off.date != on.date) record += Field("QSO_DATE_OFF", CompactDate(off));
        record += Field("TIME_OFF", CompactTime(off));
    }
    record += FieldWhenGiven("STATION_CALLSIGN", options.operatorCall) +
              FieldWhenGiven("OPERATOR", options.operatorCall) +
              FieldWhenGiven("BAND", Cased(options.band, ::tolower)) +
              FieldWhenGiven("FREQ", options.freq) +
              FieldWhenGiven("MODE", Cased(options.mode, ::toupper)) +
              Field("APP_TALLYRIG_CHECK_INS", std::to_string(station.checkIns), "N");
    if (station.dropped) record += Field("APP_TALLYRIG_DROPPED", "Y", "B");
    if (!station.traffic.empty())
        record += Field("APP_TALLYRIG_TRAFFIC", std::to_string(station.traffic.size()), "N");
    return record + "<EOR>" + kLineEnd;
}

}  // namespace

std::string AdifLog(const NetRecord& net, const ReportOptions& options, const Moment& created) {
    std::string log = Header(net, options, created);
    for (const StationInNet& station : net.stations) log += Record(station, options);
    return log;
}
