#include "services/system_clock.h"

#include "services/hang_up.h"

#include <algorithm>
#include <cerrno>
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
            static_cast<int>(now.tv_nsec / 1000000),
            static_cast<int>(local.tm_gmtoff / 60)};
}

// Read at every line the programs write, so a clock that costs next to nothing to read; its
// resolution of a few milliseconds is ample for what is measured with it.
double SystemClock::Elapsed() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// In steps of at most a quarter of a second, each after a look for a hang-up: its signal
// ends the step it comes in, and one that came just before a step began ends the pause at
// the next look. A signal that curses handles (a resize) must not cut the pause short.
void SystemClock::Sleep(double seconds) {
    constexpr double kLongestStep = 0.25;
    for (double left = seconds; left > 0 && !HungUp(); left -= kLongestStep) {
        const double step = std::min(left, kLongestStep);
        timespec remaining{0, static_cast<long>(step * 1e9)};
        while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR && !HungUp()) {
        }
    }
}
