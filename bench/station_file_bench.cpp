// Loading a large NET-LOG.DAT at start, and looking a call up in it.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/station_file_on_disk.h"
#include "services/console_services.h"
#include "services/headless_device.h"
#include "stationtools/call_lookup.h"
#include "stationtools/station_file.h"

namespace {

// The station file on disk, with the services started on it.
class StationFileAndServices {
public:
    explicit StationFileAndServices(int records) : disk(records) {
        StartServices(device, device.clock, device.printer);
    }

private:
    StationFileOnDisk disk;
    HeadlessDevice device;
};

void LoadStationFile100k(benchmark::State& state) {
    StationFileAndServices disk(100000);
    for (auto _ : state) {
        LoadStationFile();
        benchmark::DoNotOptimize(StationFile.Count());
    }
    state.counters["records"] = StationCount();
    state.SetItemsProcessed(state.iterations() * StationCount());
}
BENCHMARK(LoadStationFile100k)->Unit(benchmark::kMillisecond);

// The worst look-up: a call that no record ends with scans all of them.
void LookUpMissingCall100k(benchmark::State& state) {
    StationFileAndServices disk(100000);
    LoadStationFile();
    for (auto _ : state) benchmark::DoNotOptimize(LookUpCall("ZZ9ZZ"));
}
BENCHMARK(LookUpMissingCall100k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
