// Times the console's start-up read of NET-LOG.DAT in the current directory: the seconds
// LoadStationFile takes, the median of five, printed alone on one line for bench/figures.py.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "services/console_services.h"
#include "services/headless_device.h"
#include "stationtools/station_file.h"

int main() {
    HeadlessDevice device;
    StartServices(device, device.clock, device.printer);
    std::vector<double> seconds;
    for (int run = 0; run < 5; ++run) {
        StationFile = StationStore();
        auto start = std::chrono::steady_clock::now();
        LoadStationFile();
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("%.6f %d\n", seconds[2], StationCount());
}
