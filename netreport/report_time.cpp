/*
 * Carries times between the journal's text, MM-DD-YYYY and HH:MM:SS, and the forms the reports
 * print. For UTC the text is taken apart by position, made an instant through the machine's time
 * zone and written out again by MomentOf.
 */
#include "netreport/report_time.h"

#include <cstdio>
#include <ctime>

namespace {

std::string Two(int n) {
    char text[12];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

Moment FromCalendar(const std::tm& t) {
    // std::tm counts years from 1900 and months from 0.
    return MomentOf(
        LocalTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, 0});
}

// Characters that are not digits are skipped and short text ends the count, so odd text gives some
// number and never throws.
int Number(const std::string& text, size_t at, size_t count) {
    int n = 0;
    for (size_t i = at; i < at + count && i < text.size(); ++i)
        if (text[i] >= '0' && text[i] <= '9') n = n * 10 + (text[i] - '0');
    return n;
}

}  // namespace

Moment ReportTime(const Moment& local, bool utc) {
    if (!utc) return local;
    std::tm t{};
    t.tm_mon = Number(local.date, 0, 2) - 1;
    t.tm_mday = Number(local.date, 3, 2);
    t.tm_year = Number(local.date, 6, 4) - 1900;
    t.tm_hour = Number(local.time, 0, 2);
    t.tm_min = Number(local.time, 3, 2);
    t.tm_sec = Number(local.time, 6, 2);
    // The zone says whether summer time was in force on that day.
    t.tm_isdst = -1;
    const std::time_t when = std::mktime(&t);
    std::tm universal{};
    // A time that cannot be converted is given as it was journalled.
    if (when == static_cast<std::time_t>(-1) || !gmtime_r(&when, &universal)) return local;
    return FromCalendar(universal);
}

Moment MomentOf(const LocalTime& time) {
    return {Two(time.month) + "-" + Two(time.day) + "-" + std::to_string(time.year),
            Two(time.hour) + ":" + Two(time.minute) + ":" + Two(time.second)};
}

std::string HourMinute(const Moment& moment) { return moment.time.substr(0, 5); }

std::string CompactDate(const Moment& moment) {
    // The dash at 7 goes first; taking out the one at 4 would move it. The date must have its full
    // ten characters.
    return SortableDate(moment.date).erase(7, 1).erase(4, 1);
}

std::string CompactTime(const Moment& moment) {
    std::string time = moment.time;
    std::erase(time, ':');
    return time;
}

std::string SortableDate(const std::string& mmddyyyy) {
    // Text of another length comes back unchanged, as the substr calls below count on all ten.
    if (mmddyyyy.size() != 10) return mmddyyyy;
    return mmddyyyy.substr(6, 4) + "-" + mmddyyyy.substr(0, 2) + "-" + mmddyyyy.substr(3, 2);
}
