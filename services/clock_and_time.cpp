/*
 * Reads the installed clock and gives its time as text or as seconds, and pauses the program on
 * it.
 */
#include "services/console_services.h"

#include <cstdio>

#include "services/services_internal.h"

// Date() and Time() each read the clock, so a pair called around midnight can disagree on the day;
// Now() takes one reading for both.
std::string Date() { return MomentOf(theClock->Now()).date; }

std::string Time() { return MomentOf(theClock->Now()).time; }

Moment MomentOf(const LocalTime& t) {
    char date[16], time[16], offset[16];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", t.month, t.day, t.year);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    // The sign is written apart from the size: -30 divided by 60 is 0 and would lose its minus.
    const int minutes = t.utcOffset < 0 ? -t.utcOffset : t.utcOffset;
    std::snprintf(offset, sizeof offset, "%c%02d:%02d", t.utcOffset < 0 ? '-' : '+',
                  minutes / 60 % 100, minutes % 60);
    return {date, time, offset};
}

Moment Now() { return MomentOf(theClock->Now()); }

double SecondsElapsed() { return theClock->Elapsed(); }

double Timer() {
    LocalTime now = theClock->Now();
    return now.hour * 3600.0 + now.minute * 60.0 + now.second + now.millisecond / 1000.0;
}

void Delay(double seconds) {
    // The task set for waits runs before the screen is shown. The pause is in whole seconds: 2.5
    // sleeps for 2.
    BeforeWaiting();
    PresentIfChanged();
    theClock->Sleep(static_cast<double>(RoundHalfEven(seconds)));
    WaitEnded();
}
