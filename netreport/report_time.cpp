/*
 * Moves journalled moments between zones by way of one instant in seconds, and formats their
 * parts. InstantOf turns a moment's text into that instant, OnTheClockOf turns it back into text
 * at a chosen offset, and ReportTime and InZoneOf join the two. Where a conversion cannot be made,
 * both give back the moment they got.
 */
#include "netreport/report_time.h"

#include <ctime>
#include <optional>

#include "journal/journal_events.h"

namespace {

// A text shorter than at gives an empty piece instead of an exception from substr.
int Number(const std::string& text, size_t at, size_t count) {
    int n = 0;
    ReadWholeNumber(std::string_view(text).substr(std::min(at, text.size()), count), n);
    return n;
}

// The offset "+HH:MM" or "-HH:MM" in seconds.
long OffsetSeconds(const std::string& offset) {
    const long seconds = Number(offset, 1, 2) * 3600L + Number(offset, 4, 2) * 60L;
    return offset.starts_with('-') ? -seconds : seconds;
}

// The instant a moment stands for: by its offset, or else by this machine's zone, which
// says whether summer time was in force on that day.
std::optional<std::time_t> InstantOf(const Moment& moment) {
    std::tm t{};
    t.tm_mon = Number(moment.date, 0, 2) - 1;
    t.tm_mday = Number(moment.date, 3, 2);
    t.tm_year = Number(moment.date, 6, 4) - 1900;
    t.tm_hour = Number(moment.time, 0, 2);
    t.tm_min = Number(moment.time, 3, 2);
    t.tm_sec = Number(moment.time, 6, 2);
    std::time_t when;
    if (moment.utcOffset.empty()) {
        t.tm_isdst = -1;
        when = std::mktime(&t);
    } else {
        when = timegm(&t);
        // timegm read the local fields as if they were UTC, so the offset comes off: 20:00 at
        // -05:00 becomes 01:00 UTC of the next day.
        if (when != static_cast<std::time_t>(-1)) when -= OffsetSeconds(moment.utcOffset);
    }
    if (when == static_cast<std::time_t>(-1)) return std::nullopt;
    return when;
}

// The instant on the clock of a zone offset seconds ahead of UTC.
std::optional<Moment> OnTheClockOf(std::time_t instant, long offset) {
    // Shifting first lets gmtime_r split the time without this machine's zone; the offset then
    // goes along in minutes.
    const std::time_t shifted = instant + offset;
    std::tm t{};
    if (!gmtime_r(&shifted, &t)) return std::nullopt;
    return MomentOf(LocalTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                              t.tm_sec, 0, static_cast<int>(offset / 60)});
}

}  // namespace

Moment ReportTime(const Moment& local, bool utc) {
    if (!utc) return local;
    const std::optional<std::time_t> instant = InstantOf(local);
    return instant ? OnTheClockOf(*instant, 0).value_or(local) : local;
}

Moment InZoneOf(const Moment& moment, const Moment& zone) {
    if (moment.utcOffset.empty() || zone.utcOffset.empty()) return moment;
    const std::optional<std::time_t> instant = InstantOf(moment);
    return instant ? OnTheClockOf(*instant, OffsetSeconds(zone.utcOffset)).value_or(moment)
                   : moment;
}

std::string HourMinute(const Moment& moment) { return moment.time.substr(0, 5); }

std::string CompactDate(const Moment& moment) {
    // The later dash goes first, so that position 4 still holds the other: 2024-03-05, 2024-0305,
    // 20240305.
    return SortableDate(moment.date).erase(7, 1).erase(4, 1);
}

std::string CompactTime(const Moment& moment) {
    std::string time = moment.time;
    std::erase(time, ':');
    return time;
}

std::string SortableDate(const std::string& mmddyyyy) {
    // Anything but ten characters comes back unchanged, so the cuts below stay within the text.
    if (mmddyyyy.size() != 10) return mmddyyyy;
    return mmddyyyy.substr(6, 4) + "-" + mmddyyyy.substr(0, 2) + "-" + mmddyyyy.substr(3, 2);
}
