#include "services/system_clock.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>

LocalTime SystemClock::Now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    // A leap second would read 60, which no PC clock ever showed.
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            std::min(local.tm_sec, 59),
            static_cast<int>(now.tv_nsec / 1000000)};
}

// Read at every line the programs write, so a clock that costs next to nothing to read; its
// resolution of a few milliseconds is ample for what is measured with it.
double SystemClock::Elapsed() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void SystemClock::Sleep(double seconds) {
    if (!(seconds > 0)) return;
    timespec remaining{};
    double whole = std::floor(seconds);
    remaining.tv_sec = static_cast<time_t>(whole);
    remaining.tv_nsec = static_cast<long>((seconds - whole) * 1e9);
    // A signal that curses handles (a resize) must not cut the pause short.
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}
