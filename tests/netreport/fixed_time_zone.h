// The reports take UTC through the machine's time zone; a test sets one of its own for as
// long as it runs, so that the conversion shows and the figures do not depend on the machine.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

class FixedTimeZone {
public:
    explicit FixedTimeZone(const char* zone) {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~FixedTimeZone() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    FixedTimeZone(const FixedTimeZone&) = delete;
    FixedTimeZone& operator=(const FixedTimeZone&) = delete;

private:
    std::optional<std::string> saved_;
};
