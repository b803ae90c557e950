// The journal's times in UTC: by the offset a time carries, whatever the machine's zone, and
// by the machine's zone for a time without one, in summer and in winter, across midnight and
// the year's end.
#include <gtest/gtest.h>

#include "fixed_time_zone.h"
#include "netreport/report_time.h"

TEST(ReportTime, InUtcByTheOffsetOrElseByTheMachinesZone) {
    // Chicago's: five hours behind UTC in July, six in December.
    FixedTimeZone zone("CST6CDT,M3.2.0,M11.1.0");
    const struct {
        Moment local;
        Moment utc;
    } cases[] = {
        {{"07-12-2026", "19:30:00", "-05:00"}, {"07-13-2026", "00:30:00", "+00:00"}},
        {{"07-12-2026", "18:59:59", "-05:00"}, {"07-12-2026", "23:59:59", "+00:00"}},
        {{"12-20-2026", "18:00:00", "-06:00"}, {"12-21-2026", "00:00:00", "+00:00"}},
        {{"12-31-2026", "18:30:00", "-06:00"}, {"01-01-2027", "00:30:00", "+00:00"}},
        // An offset the machine's zone never has: the offset alone decides.
        {{"07-01-2026", "05:15:00", "+05:30"}, {"06-30-2026", "23:45:00", "+00:00"}},
        {{"07-12-2026", "19:30:00"}, {"07-13-2026", "00:30:00", "+00:00"}},
        {{"07-12-2026", "18:59:59"}, {"07-12-2026", "23:59:59", "+00:00"}},
        {{"12-20-2026", "18:00:00"}, {"12-21-2026", "00:00:00", "+00:00"}},
        {{"12-20-2026", "17:59:59"}, {"12-20-2026", "23:59:59", "+00:00"}},
        {{"12-31-2026", "19:30:00"}, {"01-01-2027", "01:30:00", "+00:00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.local.date + " " + c.local.time + c.local.utcOffset);
        const Moment utc = ReportTime(c.local, true);
        EXPECT_EQ(utc.date + " " + utc.time + utc.utcOffset,
                  c.utc.date + " " + c.utc.time + c.utc.utcOffset);
    }
}
