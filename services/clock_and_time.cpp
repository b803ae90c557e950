/*
 * Each call reads theClock once, so the fields it combines all belong to one moment.
 */
#include "services/console_services.h"

#include <cstdio>

#include "services/services_internal.h"

std::string Date() {
    LocalTime now = theClock->Now();
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", now.month, now.day, now.year);
    return text;
}

std::string Time() {
    LocalTime now = theClock->Now();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.hour, now.minute, now.second);
    return text;
}

double Timer() {
    LocalTime now = theClock->Now();
    // 01:02:03.500 gives 3723.5; the count drops back to 0 at midnight.
    return now.hour * 3600.0 + now.minute * 60.0 + now.second + now.millisecond / 1000.0;
}

void Delay(double seconds) {
    BeforeWaiting();
    PresentIfChanged();
    // Whole seconds only: 0.5 asks for 0, 1.5 for 2.
    theClock->Sleep(static_cast<double>(RoundHalfEven(seconds)));
    WaitEnded();
}
