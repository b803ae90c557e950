// The computer's own clock, in local time.
#pragma once

#include "services/device.h"

class SystemClock : public Clock {
public:
    LocalTime Now() override;
    void Sleep(double seconds) override;
    double Elapsed() override;
};
